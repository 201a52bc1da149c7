/*
 * Hands out zero-filled memory through handles that point straight at a record; the record owns
 * its bytes, so a pointer from GlobalLock dies with GlobalFree.
 */
#include "global_block.h"

#include <new>

HGLOBAL GlobalAlloc(UINT, DWORD size) {
    auto* block = new (std::nothrow) GlobalBlock;
    if (block == nullptr)
        return nullptr;
    try {
        block->owned.assign(size, 0);
    } catch (const std::bad_alloc&) {
        // The handle has not been given out yet, so the record must be freed here.
        delete block;
        return nullptr;
    }
    block->size = size;
    return block;
}

void* GlobalLock(HGLOBAL block) {
    if (block == nullptr || block->borrowed != nullptr)
        return nullptr;
    return block->owned.data();
}

// Blocks never move, so nothing stays locked.
BOOL GlobalUnlock(HGLOBAL) {
    return FALSE;
}

HGLOBAL GlobalFree(HGLOBAL block) {
    delete block;
    return nullptr;
}

DWORD GlobalSize(HGLOBAL block) {
    return block == nullptr ? 0 : block->size;
}
