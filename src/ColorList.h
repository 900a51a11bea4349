#pragma once

struct ColorListNode {
    int value;
    ColorListNode* next;
};

// A singly linked list of color indices that owns its nodes; made by create, freed by destroy.
class ColorList {
public:
    static ColorList* create();
    ColorList* clear();
    void destroy();
    bool isEmpty() const;
    ColorList* pushFront(int value);
    ColorList* insertAfter(ColorListNode* node, int value);
    ColorList* pushBack(int value);
    ColorListNode* find(int value) const;
    bool contains(int value) const;

    ColorListNode* head;
    ColorListNode* tail;

private:
    ColorList() : head(nullptr), tail(nullptr) {}
    ~ColorList() = default;
    ColorList(const ColorList&) = delete;
    ColorList& operator=(const ColorList&) = delete;
};
