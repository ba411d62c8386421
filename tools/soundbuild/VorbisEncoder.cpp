/*
 * Encodes a TSignal into an in-memory Ogg Vorbis stream with libvorbis and libogg. TVorbisStream
 * owns the encoder and stream states. WriteHeaders must run before Write, which feeds the audio in
 * blocks, ends the stream and flushes the last pages. Every page produced is appended to Bytes,
 * which EncodeVorbis moves out.
 */
#include "tools/soundbuild/VorbisEncoder.h"

#include "tools/soundbuild/Random.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace
{

constexpr int kBlockFrames = 4096;

class TVorbisStream final
{
public:
    TVorbisStream(int channels, float quality, int serial)
    {
        vorbis_info_init(&Info);
        // Until this succeeds only Info is set up, so only Info is cleared before throwing.
        if (vorbis_encode_init_vbr(&Info, channels, kSampleRate, quality) != 0) {
            vorbis_info_clear(&Info);
            throw std::runtime_error("the Vorbis encoder refused the format");
        }
        vorbis_comment_init(&Comment);
        vorbis_analysis_init(&Dsp, &Info);
        vorbis_block_init(&Dsp, &Block);
        ogg_stream_init(&Stream, serial);
    }
    // Clears the states in the reverse of their setup order.
    ~TVorbisStream()
    {
        ogg_stream_clear(&Stream);
        vorbis_block_clear(&Block);
        vorbis_dsp_clear(&Dsp);
        vorbis_comment_clear(&Comment);
        vorbis_info_clear(&Info);
    }
    TVorbisStream(const TVorbisStream&) = delete;
    TVorbisStream& operator=(const TVorbisStream&) = delete;

    void WriteHeaders()
    {
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&Dsp, &Comment, &identification, &comments, &codebooks);
        ogg_stream_packetin(&Stream, &identification);
        ogg_stream_packetin(&Stream, &comments);
        ogg_stream_packetin(&Stream, &codebooks);
        // Audio starts on a fresh page, as decoders expect.
        ogg_page page;
        while (ogg_stream_flush(&Stream, &page) != 0)
            Append(page);
    }

    void Write(const TSignal& signal)
    {
        const size_t frames = signal.Frames();
        // libvorbis takes one array per channel, so each block of up to 4096 frames is
        // de-interleaved into its buffer.
        for (size_t first = 0; first < frames; first += kBlockFrames) {
            const int count = static_cast<int>(std::min<size_t>(kBlockFrames, frames - first));
            float** buffer = vorbis_analysis_buffer(&Dsp, count);
            for (int frame = 0; frame < count; ++frame)
                for (int channel = 0; channel < signal.Channels; ++channel)
                    buffer[channel][frame] = signal.Samples[(first + frame) * signal.Channels + channel];
            vorbis_analysis_wrote(&Dsp, count);
            Drain();
        }
        vorbis_analysis_wrote(&Dsp, 0); // end of stream
        Drain();
        ogg_page page;
        // After end of stream, flushing forces out the final partial page, which pageout holds
        // back.
        while (ogg_stream_flush(&Stream, &page) != 0)
            Append(page);
    }

    std::vector<uint8_t> Bytes;

private:
    void Drain()
    {
        // Each analysed block yields packets through the bitrate manager; pageout emits a page
        // only once enough data has gathered.
        while (vorbis_analysis_blockout(&Dsp, &Block) == 1) {
            vorbis_analysis(&Block, nullptr);
            vorbis_bitrate_addblock(&Block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&Dsp, &packet) == 1) {
                ogg_stream_packetin(&Stream, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&Stream, &page) != 0)
                    Append(page);
            }
        }
    }

    void Append(const ogg_page& page)
    {
        Bytes.insert(Bytes.end(), page.header, page.header + page.header_len);
        Bytes.insert(Bytes.end(), page.body, page.body + page.body_len);
    }

    vorbis_info Info;
    vorbis_comment Comment;
    vorbis_dsp_state Dsp;
    vorbis_block Block;
    ogg_stream_state Stream;
};

} // namespace

std::vector<uint8_t> EncodeVorbis(const TSignal& signal, float quality, std::string_view name)
{
    // Masking to 31 bits keeps the serial a non-negative int while staying fixed for a given name.
    TVorbisStream stream(signal.Channels, quality, static_cast<int>(SeedFromName(name) & 0x7FFFFFFF));
    stream.WriteHeaders();
    stream.Write(signal);
    return std::move(stream.Bytes);
}
