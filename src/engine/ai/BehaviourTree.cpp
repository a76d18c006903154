/*
 * Gives behaviour nodes their memory and drives their life cycle. Pieces are cut one after the
 * other from a current block, and each block counts its live pieces, so that the last one freed
 * can release it. Run starts a node on its first tick, executes it and, once it answers anything
 * but Running, ends it through Abort, so OnStop has a single way in. DecisionNode builds on this
 * by running its children through the same Run and passing an abort down to them.
 */
#include "engine/ai/BehaviourTree.h"

#include <cstdint>
#include <limits>
#include <new>
#include <stdexcept>

namespace Engine {

namespace {

constexpr std::size_t BLOCK_BYTES = std::size_t{64} * 1024;
/// Larger pieces come from the heap.
constexpr std::size_t LARGEST_PIECE = 1024;
constexpr std::size_t NODE_ALIGNMENT = alignof(std::max_align_t);
constexpr std::size_t CACHE_LINE = 64;

/// The head of a block, which is aligned to its size, so that a piece finds its block from its own address.
struct alignas(NODE_ALIGNMENT) NodeBlock {
    std::size_t used = sizeof(NodeBlock);
    std::size_t pieces = 0;
};

/// The block that new pieces come from. The simulation runs on one thread.
NodeBlock* g_nodeBlock = nullptr;

std::size_t RoundUp(std::size_t bytes, std::size_t alignment) {
    // The alignment must be a power of two. RoundUp(70, 16) gives 85 with its low four bits
    // cleared, which is 80.
    return (bytes + alignment - 1) & ~(alignment - 1);
}

std::size_t PlaceOf(std::size_t used, Detail::Piece piece, std::size_t bytes) {
    if (piece == Detail::Piece::List) return RoundUp(used, alignof(void*));
    const std::size_t place = RoundUp(used, NODE_ALIGNMENT);
    // With a node alignment of 16, a node of 40 bytes after 100 used ones would be placed at 112,
    // which is 48 into its line; 48 + 40 exceeds 64, so it moves to 128.
    return place % CACHE_LINE + bytes > CACHE_LINE ? RoundUp(place, CACHE_LINE) : place;
}

void ReleaseBlock(NodeBlock* block) {
    block->~NodeBlock();
    ::operator delete(block, std::align_val_t(BLOCK_BYTES));
}

}

void* Detail::AllocateNodeMemory(std::size_t bytes, Piece piece) {
    if (bytes > LARGEST_PIECE) return ::operator new(bytes);
    if (!g_nodeBlock || PlaceOf(g_nodeBlock->used, piece, bytes) + bytes > BLOCK_BYTES) {
        if (g_nodeBlock && g_nodeBlock->pieces == 0) ReleaseBlock(g_nodeBlock);
        // The full block is no longer pointed to from here; its last piece to be freed finds and
        // releases it.
        g_nodeBlock = new (::operator new(BLOCK_BYTES, std::align_val_t(BLOCK_BYTES))) NodeBlock;
    }
    const std::size_t place = PlaceOf(g_nodeBlock->used, piece, bytes);
    void* memory = reinterpret_cast<std::byte*>(g_nodeBlock) + place;
    g_nodeBlock->used = place + bytes;
    ++g_nodeBlock->pieces;
    return memory;
}

void Detail::FreeNodeMemory(void* memory, std::size_t bytes) {
    if (!memory) return;
    // The size decides between heap and block, so it must be the one that was given to the
    // allocation.
    if (bytes > LARGEST_PIECE) return ::operator delete(memory);
    // Blocks are aligned to 64 KiB, so the low 16 bits are the offset: an address ending in 12340
    // hex lies 2340 hex into its block.
    const std::uintptr_t intoBlock = reinterpret_cast<std::uintptr_t>(memory) & (BLOCK_BYTES - 1);
    auto* block = reinterpret_cast<NodeBlock*>(static_cast<std::byte*>(memory) - intoBlock);
    if (--block->pieces > 0) return;
    // The current block is kept and filled again from the start, since g_nodeBlock still points to
    // it.
    if (block == g_nodeBlock)
        block->used = sizeof(NodeBlock);
    else
        ReleaseBlock(block);
}

NodeResult BehaviourNode::Run(AIRig& agent) {
    if (!std::exchange(m_isRunning, true)) OnStart(agent);
    const NodeResult result = OnExecute(agent);
    if (result != NodeResult::Running) Abort(agent);
    return result;
}

void BehaviourNode::Abort(AIRig& agent) {
    // The flag is cleared before OnStop, so a second abort does nothing.
    if (std::exchange(m_isRunning, false)) OnStop(agent);
}

void DecisionNode::OnStop(AIRig& agent) {
    for (const auto& child : m_children) child->Abort(agent);
}

void BehaviourTree::OnLoaded() {
    // A decision counts its children in two bytes.
    const auto check = [](const auto& self, const BehaviourNode* node) -> void {
        const auto* decision = dynamic_cast<const DecisionNode*>(node);
        if (!decision) return;
        // At 65535 children m_current can still reach the size and end the loop in RunInTurn; with
        // one more it would wrap to 0 first.
        if (decision->m_children.size() > std::numeric_limits<decltype(decision->m_current)>::max())
            throw std::length_error("A decision in a behaviour tree can have at most 65535 children");
        for (const auto& child : decision->m_children) self(self, child.get());
    };
    check(check, m_root.get());
}

std::optional<NodeResult> DecisionNode::RunInTurn(AIRig& agent, std::optional<NodeResult> decisive) {
    for (; m_current < m_children.size(); ++m_current) {
        const NodeResult result = m_children[m_current]->Run(agent);
        // An empty `decisive` equals no result, so then only Running ends the loop early.
        // m_current stays on the child that returned, which is where the next tick resumes.
        if (result == NodeResult::Running || result == decisive) return result;
    }
    return std::nullopt;
}

}
