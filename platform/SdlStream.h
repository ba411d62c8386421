#pragma once

#include <SDL_rwops.h>

// What a stream the game implements itself does, for SDL and the libraries built on it.
struct TSdlStreamCalls {
    Sint64 (*Size)(SDL_RWops* stream);
    Sint64 (*Seek)(SDL_RWops* stream, Sint64 offset, int whence);
    size_t (*Read)(SDL_RWops* stream, void* out, size_t size, size_t count);
    size_t (*Write)(SDL_RWops* stream, const void* in, size_t size, size_t count);
    int (*Close)(SDL_RWops* stream);
};

// A stream doing `calls` on `data` (which the calls find in hidden.unknown.data1); nullptr
// when SDL has no memory for it. The Close call must free the stream with SDL_FreeRW.
SDL_RWops* NewSdlStream(const TSdlStreamCalls& calls, void* data);
