/*
 * Turns a sorted word list into a letter tree and writes the tree as numbered nodes in one byte
 * array. The tree is first built as sibling lists that point to each other by index. A second step
 * then gives each list its first node number, leaving gaps so that lists stay inside blocks. Only
 * when all numbers are known are the nodes written, since a node stores the number of its child
 * list.
 */
#include "tools/mkdct/dctbuilder.h"

#include "spell/engine/dictionaryformat.h"

#include <deque>
#include <stdexcept>

using namespace spell;

namespace {

struct Item {
    char letter;
    bool endOfWord;
    int child; // index of the child list, -1 for none
};

struct Tree {
    std::vector<std::vector<Item>> lists; // list 0 is the root list

    // Builds the list for words[lo, hi), which share their first `depth` letters and are longer.
    int build(const std::vector<std::string>& words, size_t lo, size_t hi, size_t depth) {
        // The recursion below adds to `lists` and may move it in memory. The items are therefore
        // gathered in a local vector and stored by index at the end.
        const int index = int(lists.size());
        lists.emplace_back();
        std::vector<Item> items;
        for (size_t i = lo; i < hi;) {
            const char letter = words[i][depth];
            size_t j = i;
            while (j < hi && words[j][depth] == letter)
                ++j;
            // Sorted input puts the word that ends here first in its group.
            const bool ends = words[i].size() == depth + 1;
            // For "car" and "cart" at depth 2 the group is 'r': "car" ends there and is stepped
            // over, and only "cart" goes into the child list.
            const size_t below = ends ? i + 1 : i;
            const int child = below < j ? build(words, below, j, depth + 1) : -1;
            items.push_back({letter, ends, child});
            i = j;
        }
        lists[size_t(index)] = std::move(items);
        return index;
    }
};

constexpr std::uint32_t perBlock = dct::EntriesPerBlockCount;

// Counts the node's own slot: node 1 gives perBlock, and node perBlock gives 1.
std::uint32_t slotsLeftInBlock(std::uint32_t node) {
    return perBlock - (node - 1) % perBlock;
}

// First node number of every list.
std::vector<std::uint32_t> placeLists(const Tree& tree, std::uint32_t& padding) {
    std::vector<std::uint32_t> start(tree.lists.size(), 0);
    std::uint32_t next = 1;
    // Starting with list 0 puts the root at node 1.
    std::deque<int> pending{0};
    while (!pending.empty()) {
        const int first = pending.front();
        pending.pop_front();
        const auto size = std::uint32_t(tree.lists[size_t(first)].size());
        // A list larger than a block has to cross a boundary anyway, so no padding is spent on it.
        if (size <= perBlock && size > slotsLeftInBlock(next)) {
            padding += slotsLeftInBlock(next);
            next += slotsLeftInBlock(next);
        }
        // The lists under `first` that fit in the rest of its block go there, breadth first.
        const std::uint32_t last = next + size - 1;
        // Number of the last slot in the block where the list ends. With 128 slots a block, last =
        // 130 gives 130 + 127 - 1 = 256.
        const std::uint32_t blockLast = last + slotsLeftInBlock(last) - 1;
        // Runs ahead of `next` by the lists that are in the cluster but not yet placed, so that
        // space is not promised twice.
        std::uint32_t reserved = next + size;
        std::deque<int> cluster{first};
        while (!cluster.empty()) {
            const int list = cluster.front();
            cluster.pop_front();
            start[size_t(list)] = next;
            next += std::uint32_t(tree.lists[size_t(list)].size());
            for (const Item& item : tree.lists[size_t(list)]) {
                if (item.child < 0)
                    continue;
                const auto childSize = std::uint32_t(tree.lists[size_t(item.child)].size());
                if (reserved + childSize - 1 <= blockLast) {
                    cluster.push_back(item.child);
                    reserved += childSize;
                } else {
                    pending.push_back(item.child);
                }
            }
        }
    }
    return start;
}

void putNode(QByteArray& file, std::uint32_t n, const TDictNode& node) {
    const std::uint32_t raw = node.raw();
    // Nodes are numbered from 1, so node 1 sits right behind the header. The bytes go lowest first
    // on any machine.
    char* at = file.data() + dct::HeaderSize + qsizetype(n - 1) * dct::NodeSize;
    for (int i = 0; i < dct::NodeSize; ++i)
        at[i] = char(raw >> (8 * i));
}

} // namespace

DctLayout buildDct(const std::vector<std::string>& words) {
    // In sorted input an empty word can only come first. It has no letter to store.
    const size_t skip = !words.empty() && words.front().empty() ? 1 : 0;
    Tree tree;
    tree.build(words, skip, words.size(), 0);
    if (tree.lists[0].empty())
        throw std::runtime_error("no words to store");
    if (tree.lists[0].size() > size_t(dct::MaxRootNodes))
        throw std::runtime_error("more than 255 different first letters");

    DctLayout layout;
    const std::vector<std::uint32_t> start = placeLists(tree, layout.padding);
    std::uint64_t total = layout.padding;
    for (const auto& list : tree.lists)
        total += list.size();
    // Padding counts against the limit, as it uses up node numbers too. The check comes before the
    // file is allocated.
    if (total > dct::MaxNodes)
        throw DctTooLarge(total);
    layout.nodes = std::uint32_t(total - layout.padding);
    layout.lists = std::uint32_t(tree.lists.size());

    layout.file = QByteArray(dct::HeaderSize + qsizetype(total) * dct::NodeSize, '\0');
    layout.file.replace(dct::SignatureOffset, qsizetype(dct::SignatureText.size()),
                        dct::SignatureText.data(), qsizetype(dct::SignatureText.size()));
    for (size_t l = 0; l < tree.lists.size(); ++l) {
        const auto& list = tree.lists[l];
        for (size_t i = 0; i < list.size(); ++i) {
            const Item& item = list[i];
            // Numbering from 1 leaves 0 free to mean no child list. The third value marks the last
            // node of its list.
            putNode(layout.file, start[l] + std::uint32_t(i),
                    {item.child < 0 ? 0u : start[size_t(item.child)], item.endOfWord,
                     i + 1 == list.size(), item.letter});
        }
    }
    return layout;
}
