/*
 * Turns a whole Ogg Opus stream in memory into raw float samples, and reads such samples back from
 * a file. ReadPackets splits the container and hands over one packet at a time, and Decode appends
 * the samples of each to a single buffer. The two Task methods run this work through RunOnWorker.
 * Input that fails a check raises DamagedAudioError, which lets callers tell it from other errors.
 */
#include "speech/cache/FormatConversionUtilities.h"

#include "platform/runtime/Async.h"
#include "platform/system/Files.h"

#include <QScopeGuard>
#include <QtEndian>

#include <ogg/ogg.h>
#include <opus.h>

namespace movra::speech {

namespace {

constexpr int SAMPLE_RATE = FormatConversionUtilities::SAMPLE_RATE;
// 24000 * 120 / 1000 = 2880 samples. No Opus packet lasts longer than 120 ms, so the arrays in
// Decode hold any packet.
constexpr int MAX_PACKET_SAMPLES = SAMPLE_RATE * 120 / 1000;

// Two bytes of Opus can stand for 120 ms, so a small stream could otherwise fill the memory.
constexpr qsizetype MAX_DECODED_BYTES = qsizetype(3600) * SAMPLE_RATE * sizeof(float);

/// Hands each packet of an Ogg stream to `take`.
void ReadPackets(const QByteArray& ogg, const std::function<void(const ogg_packet&)>& take)
{
    ogg_sync_state sync;
    ogg_stream_state stream;
    ogg_sync_init(&sync);
    ogg_stream_init(&stream, 0);
    const auto release = qScopeGuard([&] {
        ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    });

    char* const buffer = ogg_sync_buffer(&sync, ogg.size());
    if (!buffer)
        throw DamagedAudioError("The audio is too large");
    std::ranges::copy(ogg, buffer);
    ogg_sync_wrote(&sync, ogg.size());

    ogg_page page;
    // Whole pages must account for every byte: pages of 60 and 40 bytes use up an input of 100.
    // Any result but 1 means skipped bytes or a page cut short.
    for (qsizetype left = ogg.size(); left > 0; left -= page.header_len + page.body_len) {
        if (ogg_sync_pageout(&sync, &page) != 1)
            throw DamagedAudioError("The audio is no whole Ogg stream");
        // The stream state takes pages of one serial number only. The reset also restarts the
        // packet count at zero, on which the header check in Decode relies.
        if (ogg_page_bos(&page))
            ogg_stream_reset_serialno(&stream, ogg_page_serialno(&page));
        ogg_stream_pagein(&stream, &page);

        ogg_packet packet;
        // Zero means that the next packet needs another page.
        while (const int status = ogg_stream_packetout(&stream, &packet)) {
            if (status < 0)
                throw DamagedAudioError("The audio has a gap");
            // The packet's bytes belong to the stream state, so `take` has to use them before the
            // next page goes in.
            take(packet);
        }
    }
}

std::vector<float> ReadSamples(const QString& filename)
{
    const QByteArray bytes = ReadFile(filename);
    if (bytes.size() % sizeof(float) != 0)
        throw DamagedAudioError(filename + " does not hold whole samples");
    std::vector<float> samples(bytes.size() / sizeof(float));
    // An empty file gives no samples and no error here; ReadAudioFromPCM refuses it.
    if (!samples.empty())
        qFromLittleEndian<float>(bytes.constData(), std::ssize(samples), samples.data());
    return samples;
}

} // namespace

QByteArray FormatConversionUtilities::Decode(const QByteArray& ogg)
{
    // One decoder serves the whole stream, because Opus carries state from packet to packet.
    const std::unique_ptr<OpusDecoder, void (*)(OpusDecoder*)> decoder(opus_decoder_create(SAMPLE_RATE, 1, nullptr),
                                                                       opus_decoder_destroy);
    QByteArray pcm;
    ReadPackets(ogg, [&](const ogg_packet& packet) {
        // The first two packets are the stream's header and its tags.
        if (packet.packetno == 0 && !QByteArrayView(packet.packet, packet.bytes).startsWith("OpusHead"))
            throw DamagedAudioError("The audio is not Opus");
        if (packet.packetno < 2 || packet.bytes == 0)
            return;

        std::array<opus_int16, MAX_PACKET_SAMPLES> samples;
        const int count = opus_decode(decoder.get(), packet.packet, static_cast<opus_int32>(packet.bytes),
                                      samples.data(), MAX_PACKET_SAMPLES, 0);
        // The size is checked before appending, so the buffer can pass the limit of 3600 * 24000 *
        // 4 = 345,600,000 bytes by one packet at most.
        if (count < 0 || pcm.size() > MAX_DECODED_BYTES)
            throw DamagedAudioError("The audio cannot be decoded");

        std::array<float, MAX_PACKET_SAMPLES> scaled;
        for (int i = 0; i < count; ++i)
            qToLittleEndian(static_cast<float>(samples[i]) / 32767, &scaled[i]);
        pcm.append(reinterpret_cast<const char*>(scaled.data()), count * qsizetype(sizeof(float)));
    });
    return pcm;
}

Task<> FormatConversionUtilities::ConvertOggBytesToPCMFile(QString filename, QByteArray bytes)
{
    // Decoding ends before writing begins, so damaged audio leaves an existing file as it was.
    return RunOnWorker([filename, bytes] { WriteFileAtomically(filename, Decode(bytes)); });
}

Task<std::vector<float>> FormatConversionUtilities::LoadAudioDataFromPCMFile(QString filename)
{
    return RunOnWorker([filename] { return ReadSamples(filename); });
}

} // namespace movra::speech
