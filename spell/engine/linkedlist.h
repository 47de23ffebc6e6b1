#pragma once

#include <cstdint>
#include <memory>

namespace spell {

// A singly linked list that owns its nodes. Nodes are handed in as unique_ptr and handed back
// by Remove, so ownership is always visible; Count is kept alongside for constant-time size.
class TLinkedListNode {
public:
    TLinkedListNode() = default;
    TLinkedListNode(const TLinkedListNode&) = delete;
    TLinkedListNode& operator=(const TLinkedListNode&) = delete;
    virtual ~TLinkedListNode() = default;

    TLinkedListNode* Next() const { return next.get(); }

private:
    friend class TLinkedList;
    std::unique_ptr<TLinkedListNode> next;
};

class TLinkedList {
public:
    TLinkedList() = default;
    TLinkedList(const TLinkedList&) = delete;
    TLinkedList& operator=(const TLinkedList&) = delete;
    virtual ~TLinkedList();

    TLinkedListNode* Head() const { return head.get(); }
    TLinkedListNode* Tail() const { return tail; }
    int32_t Count() const { return count; }

    // Operations given no node do nothing.
    void Append(std::unique_ptr<TLinkedListNode> node);
    void InsertFirst(std::unique_ptr<TLinkedListNode> node);
    // In front of before; at the front when before is none or the head, at the end when before
    // is not in the list.
    void InsertBefore(TLinkedListNode* before, std::unique_ptr<TLinkedListNode> node);
    // Unlinks node and gives it back; none when node is not in the list.
    std::unique_ptr<TLinkedListNode> Remove(TLinkedListNode* node);
    void DeleteNode(TLinkedListNode* node);
    void Clear();
    // The node whose Next is node; none for the head or a node not in the list.
    TLinkedListNode* FindPrevious(const TLinkedListNode* node) const;
    virtual TLinkedListNode* GetNext(const TLinkedListNode* node) const;

private:
    std::unique_ptr<TLinkedListNode> head;
    TLinkedListNode* tail = nullptr;
    int32_t count = 0;
};

} // namespace spell
