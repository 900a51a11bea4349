/*
 * Keeps a chain of integers by its two ends, so that appending needs no walk. Insertions end in
 * pushFront or insertAfter, which keep head and tail either both null or both set. The nodes stay
 * on the heap until clear deletes them.
 */
#include "ColorList.h"

ColorList* ColorList::create() {
    return new ColorList;
}

ColorList* ColorList::clear() {
    ColorListNode* node = head;
    while (node != nullptr) {
        // Must be read before the delete, which takes node->next with it.
        ColorListNode* next = node->next;
        delete node;
        node = next;
    }
    head = nullptr;
    tail = nullptr;
    return this;
}

void ColorList::destroy() {
    clear();
    delete this;
}

bool ColorList::isEmpty() const {
    return head == nullptr;
}

ColorList* ColorList::pushFront(int value) {
    head = new ColorListNode{value, head};
    if (tail == nullptr) {
        tail = head;
    }
    return this;
}

// A null node, or any node of an empty list, means the front.
ColorList* ColorList::insertAfter(ColorListNode* node, int value) {
    if (node == nullptr || isEmpty()) {
        return pushFront(value);
    }
    // The new node takes the old successor before the link is overwritten: 7 after 3 in 3, 5 gives
    // 3, 7, 5.
    node->next = new ColorListNode{value, node->next};
    if (node == tail) {
        tail = node->next;
    }
    return this;
}

ColorList* ColorList::pushBack(int value) {
    // On an empty list tail is null, which sends the value to pushFront.
    return insertAfter(tail, value);
}

ColorListNode* ColorList::find(int value) const {
    for (ColorListNode* node = head; node != nullptr; node = node->next) {
        if (node->value == value) {
            return node;
        }
    }
    return nullptr;
}

bool ColorList::contains(int value) const {
    return find(value) != nullptr;
}
