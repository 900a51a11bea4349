/*
 * Checks a linked list of color values by building it through chained calls and then walking its
 * nodes directly, so the results do not rest on the list's own queries. One table covers insertion
 * and clearing, and a second test covers lookup. Lists are made with create and handed to destroy
 * when a case is done.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ColorList.h"

namespace {

// Follows next until null, so it ends only if the list's last node is properly terminated.
std::vector<int> valuesOf(const ColorList* list) {
    std::vector<int> values;
    for (const ColorListNode* node = list->head; node != nullptr; node = node->next) {
        values.push_back(node->value);
    }
    return values;
}

// Finds the end by walking from the head, without using tail, so that tail can be compared with
// it. An empty list gives null.
const ColorListNode* lastNode(const ColorList* list) {
    const ColorListNode* last = list->head;
    while (last != nullptr && last->next != nullptr) {
        last = last->next;
    }
    return last;
}

}  // namespace

TEST(ColorList, InsertionsKeepOrderAndTail) {
    // A node that belongs to no list. It is declared before the table because one case captures it
    // by reference.
    ColorListNode stray{4, nullptr};
    const struct {
        const char* name;
        std::function<void(ColorList*)> build;
        std::vector<int> values;
    } cases[] = {
        {"new list", [](ColorList*) {}, {}},
        {"clear on empty", [](ColorList* l) { l->clear(); }, {}},
        {"pushBack on empty", [](ColorList* l) { l->pushBack(7); }, {7}},
        {"pushFront twice", [](ColorList* l) { l->pushFront(1)->pushFront(2); }, {2, 1}},
        {"pushFront then pushBack",
         [](ColorList* l) { l->pushFront(1)->pushBack(2)->pushBack(3); },
         {1, 2, 3}},
        {"cleared and refilled",
         [](ColorList* l) { l->pushBack(4)->pushBack(0)->clear()->pushFront(1)->pushBack(2); },
         {1, 2}},
        {"insertAfter null puts in front",
         [](ColorList* l) { l->pushBack(1)->pushBack(2)->insertAfter(nullptr, 9); },
         {9, 1, 2}},
        {"insertAfter tail appends",
         [](ColorList* l) { l->pushBack(1)->insertAfter(l->tail, 5); },
         {1, 5}},
        {"insertAfter head inserts between",
         [](ColorList* l) { l->pushBack(1)->pushBack(3)->insertAfter(l->head, 2); },
         {1, 2, 3}},
        {"insertAfter any node of an empty list puts in front",
         [&stray](ColorList* l) { l->insertAfter(&stray, 8); },
         {8}},
        {"duplicates kept", [](ColorList* l) { l->pushBack(3)->pushBack(3); }, {3, 3}},
    };
    // Each case starts from its own new list, so no case depends on the ones before it.
    for (const auto& c : cases) {
        ColorList* list = ColorList::create();
        c.build(list);
        EXPECT_EQ(valuesOf(list), c.values) << c.name;
        EXPECT_EQ(list->tail, lastNode(list)) << c.name;
        EXPECT_EQ(list->isEmpty(), c.values.empty()) << c.name;
        // Head and tail must be null together; a clear that reset only one of them would fail
        // here.
        EXPECT_EQ(list->head == nullptr, list->tail == nullptr) << c.name;
        list->destroy();
    }
    // Inserting after the stray node in an empty list must put the value in front and leave the
    // stray node unlinked.
    EXPECT_EQ(stray.next, nullptr);
}

TEST(ColorList, FindReturnsTheNodeNearestTheHead) {
    ColorList* list = ColorList::create();
    EXPECT_EQ(list->find(3), nullptr);
    EXPECT_FALSE(list->contains(3));

    list->pushBack(1)->pushBack(3)->pushBack(2)->pushBack(3);
    ASSERT_NE(list->find(3), nullptr);
    // In 1, 3, 2, 3 the value 3 occurs twice, and the node right after the head is the one
    // expected.
    EXPECT_EQ(list->find(3), list->head->next);
    EXPECT_TRUE(list->contains(2));
    EXPECT_FALSE(list->contains(0));
    EXPECT_EQ(list->find(0), nullptr);

    list->clear();
    EXPECT_TRUE(list->isEmpty());
    EXPECT_FALSE(list->contains(3));
    list->destroy();
}
