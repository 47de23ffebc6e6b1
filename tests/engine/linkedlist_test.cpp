/*
 * Tests the links, the count and the ownership of TLinkedList. Named nodes carry short names, so
 * names() can turn a list into a string and compare its order with a literal, checking Count and
 * Tail on the way. Nodes may share a counter that goes up on destruction, which tells unlinking
 * from deleting. Nodes enter the list as unique_ptr, and Remove hands them back the same way.
 */
#include "spell/engine/linkedlist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace spell;

namespace {

struct Named : TLinkedListNode {
    explicit Named(std::string name, int* destroyed = nullptr)
        : name(std::move(name)), destroyed(destroyed) {}
    // Overrides the base destructor, so the count also rises when the list destroys a node through
    // TLinkedListNode.
    ~Named() override {
        if (destroyed)
            ++*destroyed;
    }
    std::string name;
    int* destroyed;
};

std::unique_ptr<TLinkedListNode> node(const char* name, int* destroyed = nullptr) {
    return std::make_unique<Named>(name, destroyed);
}

// The names from Head along Next, checked against Count and Tail.
std::string names(const TLinkedList& list) {
    std::string result;
    int count = 0;
    // Stays null for an empty list, which is what Tail must then return.
    const TLinkedListNode* last = nullptr;
    for (const TLinkedListNode* n = list.Head(); n; n = list.GetNext(n)) {
        // The cast is unchecked, so only lists made purely of Named nodes may be passed in.
        result += static_cast<const Named*>(n)->name;
        last = n;
        ++count;
    }
    EXPECT_EQ(count, list.Count());
    EXPECT_EQ(last, list.Tail());
    return result;
}

} // namespace

TEST(TLinkedList, InsertsAtEitherEndAndBeforeANode) {
    TLinkedList list;
    list.Append(node("b"));
    list.InsertFirst(node("a"));
    list.Append(node("d"));
    list.InsertBefore(list.Tail(), node("c"));
    EXPECT_EQ(names(list), "abcd");
    list.InsertBefore(list.Head(), node("0"));
    // A null position means the front, unlike a node of another list, which makes the new node go
    // to the end.
    list.InsertBefore(nullptr, node("_"));
    EXPECT_EQ(names(list), "_0abcd");
}

TEST(TLinkedList, InsertBeforeANodeOfAnotherListAppends) {
    TLinkedList list;
    TLinkedList other;
    list.Append(node("a"));
    other.Append(node("x"));
    list.InsertBefore(other.Head(), node("b"));
    EXPECT_EQ(names(list), "ab");
    EXPECT_EQ(names(other), "x");
}

TEST(TLinkedList, RemoveUnlinksWithoutDestroying) {
    // Head, middle and tail each need different links repaired, so each gets a row.
    const struct {
        const char* name;
        int index;
        const char* left;
    } rows[] = {{"head", 0, "bc"}, {"middle", 1, "ac"}, {"tail", 2, "ab"}};
    for (const auto& row : rows) {
        // Declared before the list because nodes still in it raise the counter when the list is
        // destroyed at the end of the round.
        int destroyed = 0;
        TLinkedList list;
        for (const char* name : {"a", "b", "c"})
            list.Append(node(name, &destroyed));
        TLinkedListNode* target = list.Head();
        for (int i = 0; i < row.index; ++i)
            target = target->Next();
        std::unique_ptr<TLinkedListNode> removed = list.Remove(target);
        EXPECT_EQ(removed.get(), target) << row.name;
        // The link must be cleared, or appending the node again would bring its old successors
        // along.
        EXPECT_EQ(removed->Next(), nullptr) << row.name;
        EXPECT_EQ(destroyed, 0) << row.name;
        EXPECT_EQ(names(list), row.left) << row.name;
        list.Append(std::move(removed));
        EXPECT_EQ(list.Count(), 3) << row.name;
    }
}

TEST(TLinkedList, RemovingTheOnlyNodeEmptiesTheList) {
    TLinkedList list;
    list.Append(node("a"));
    EXPECT_NE(list.Remove(list.Head()), nullptr);
    EXPECT_EQ(list.Head(), nullptr);
    EXPECT_EQ(list.Tail(), nullptr);
    EXPECT_EQ(list.Count(), 0);
    // Appending now works only if the tail was reset together with the head; a stale tail would
    // take the new link instead.
    list.Append(node("b"));
    EXPECT_EQ(names(list), "b");
}

TEST(TLinkedList, NodesOutsideTheListAndNoNodeChangeNothing) {
    TLinkedList list;
    list.Append(node("a"));
    // Lives on the stack, so the list must neither take it over nor delete it.
    Named stranger("x");
    EXPECT_EQ(list.Remove(&stranger), nullptr);
    EXPECT_EQ(list.Remove(nullptr), nullptr);
    EXPECT_EQ(list.FindPrevious(&stranger), nullptr);
    EXPECT_EQ(list.FindPrevious(list.Head()), nullptr);
    EXPECT_EQ(list.GetNext(nullptr), nullptr);
    list.DeleteNode(nullptr);
    list.Append(nullptr);
    list.InsertFirst(nullptr);
    list.InsertBefore(list.Head(), nullptr);
    EXPECT_EQ(names(list), "a");
}

TEST(TLinkedList, OwnsItsNodes) {
    int destroyed = 0;
    {
        TLinkedList list;
        for (const char* name : {"a", "b", "c", "d"})
            list.Append(node(name, &destroyed));
        list.DeleteNode(list.Head()->Next());
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(names(list), "acd");
        list.Clear();
        EXPECT_EQ(destroyed, 4);
        EXPECT_EQ(names(list), "");
        for (const char* name : {"e", "f"})
            list.Append(node(name, &destroyed));
    }
    // One node from DeleteNode, three from Clear and two from the destructor of the list.
    EXPECT_EQ(destroyed, 6);
}

TEST(TLinkedList, DestroysALongListWithoutDeepRecursion) {
    TLinkedList list;
    // If each node destroyed its successor from its own destructor, 200000 nested calls could
    // exhaust the stack.
    for (int i = 0; i < 200000; ++i)
        list.InsertFirst(std::make_unique<TLinkedListNode>());
    EXPECT_EQ(list.Count(), 200000);
}
