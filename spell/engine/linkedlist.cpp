/*
 * Keeps a chain in which head owns the first node and each next owns the node after it, while tail
 * only points at the last. Every insertion and removal updates head, tail and count together, and
 * tail is null exactly when the list is empty. Finding a predecessor means walking from the head,
 * so inserting or removing past the front takes linear time.
 */
#include "spell/engine/linkedlist.h"

namespace spell {

TLinkedList::~TLinkedList() {
    Clear();
}

void TLinkedList::Append(std::unique_ptr<TLinkedListNode> node) {
    if (!node)
        return;
    // Frees whatever the node still owned behind it, so that it really is the last node and count
    // grows by exactly one.
    node->next.reset();
    TLinkedListNode* added = node.get();
    if (tail)
        tail->next = std::move(node);
    else
        head = std::move(node);
    tail = added;
    ++count;
}

void TLinkedList::InsertFirst(std::unique_ptr<TLinkedListNode> node) {
    if (!node)
        return;
    node->next = std::move(head);
    head = std::move(node);
    if (!tail)
        tail = head.get();
    ++count;
}

void TLinkedList::InsertBefore(TLinkedListNode* before, std::unique_ptr<TLinkedListNode> node) {
    if (!node)
        return;
    if (!before || before == head.get()) {
        InsertFirst(std::move(node));
        return;
    }
    TLinkedListNode* previous = FindPrevious(before);
    if (!previous) {
        Append(std::move(node));
        return;
    }
    node->next = std::move(previous->next);
    previous->next = std::move(node);
    ++count;
}

std::unique_ptr<TLinkedListNode> TLinkedList::Remove(TLinkedListNode* node) {
    if (!node)
        return nullptr;
    std::unique_ptr<TLinkedListNode> removed;
    if (node == head.get()) {
        removed = std::move(head);
        // Moving next out leaves the removed node owning nothing, so the caller does not take the
        // rest of the list with it.
        head = std::move(removed->next);
        if (tail == node)
            tail = nullptr;
    } else {
        TLinkedListNode* previous = FindPrevious(node);
        if (!previous)
            return nullptr;
        removed = std::move(previous->next);
        previous->next = std::move(removed->next);
        if (tail == node)
            tail = previous;
    }
    --count;
    return removed;
}

void TLinkedList::DeleteNode(TLinkedListNode* node) {
    Remove(node);
}

void TLinkedList::Clear() {
    // Frees one node at a time from the front; destroying head directly would recurse through
    // every next and could exhaust the stack.
    while (head)
        DeleteNode(head.get());
}

TLinkedListNode* TLinkedList::FindPrevious(const TLinkedListNode* node) const {
    if (!node)
        return nullptr;
    for (TLinkedListNode* p = head.get(); p; p = p->next.get()) {
        if (p->next.get() == node)
            return p;
    }
    return nullptr;
}

TLinkedListNode* TLinkedList::GetNext(const TLinkedListNode* node) const {
    return node ? node->Next() : nullptr;
}

} // namespace spell
