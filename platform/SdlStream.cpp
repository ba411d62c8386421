/*
 * Wraps the game's own stream functions and a data pointer in a newly allocated SDL_RWops whose
 * type stays unknown to SDL.
 */
#include "platform/SdlStream.h"

SDL_RWops* NewSdlStream(const TSdlStreamCalls& calls, void* data)
{
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        return nullptr;
    }
    stream->size = calls.Size;
    stream->seek = calls.Seek;
    stream->read = calls.Read;
    stream->write = calls.Write;
    stream->close = calls.Close;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = data;
    return stream;
}
