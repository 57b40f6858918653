/*
 * Turns compressed sound held in memory into mono float samples, and keeps the results. The
 * decoder is fed the whole file at once and then read in a loop until the output, sized beforehand
 * from the declared count, is full or the input runs out. The cache on top replaces a sound that
 * fails to decode with an empty one.
 */
#include "host/native/sound_decoder.h"

#include <mpg123.h>

#include "runtime/data/error.h"

namespace host {

DecodedSound decodeSound(const rt::Samples& sound) {
    const auto fail = [&](const std::string& why) {
        return rt::Error(sound.name + " cannot be decoded: " + why);
    };
    int status = MPG123_OK;
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(mpg123_new(nullptr, &status),
                                                                           mpg123_delete);
    if (!decoder) throw fail(mpg123_plain_strerror(status));
    // Gapless: the info tag's delay and padding are cut, so a loop joins up.
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    // Clears the accepted output formats, so that the one set next is the only one left.
    mpg123_format_none(decoder.get());
    if (mpg123_format(decoder.get(), sound.rate, MPG123_MONO, MPG123_ENC_FLOAT_32) != MPG123_OK ||
        mpg123_open_feed(decoder.get()) != MPG123_OK ||
        mpg123_feed(decoder.get(), sound.file.data(), sound.file.size()) != MPG123_OK) {
        throw fail(mpg123_strerror(decoder.get()));
    }

    // Zeros up front: a file with fewer samples than declared ends in silence, and one with more
    // is cut at the count.
    DecodedSound decoded{sound.rate, std::vector<float>(sound.count)};
    std::size_t filled = 0;
    for (;;) {
        const auto free = std::as_writable_bytes(std::span(decoded.samples).subspan(filled));
        std::size_t written = 0;
        status = mpg123_read(decoder.get(), free.data(), free.size(), &written);
        filled += written / sizeof(float);
        // The whole file was fed already, so a request for more means its end.
        if (status == MPG123_NEED_MORE || status == MPG123_DONE || filled == decoded.samples.size()) break;
        if (status != MPG123_OK && status != MPG123_NEW_FORMAT) throw fail(mpg123_strerror(decoder.get()));
    }
    if (filled == 0) throw fail("it holds no sound");
    return decoded;
}

std::shared_ptr<const DecodedSound> DecodedSounds::of(const std::shared_ptr<const rt::Samples>& sound) {
    // Adds an empty entry for a new sound, which is filled in place below. The key shares
    // ownership, so no other sound can take over its address.
    auto& decoded = decoded_[sound];
    if (decoded) return decoded;
    try {
        decoded = std::make_shared<const DecodedSound>(decodeSound(*sound));
    } catch (const rt::Error& error) {
        report_(error.what());
        decoded = std::make_shared<const DecodedSound>(DecodedSound{sound->rate, {}});
    }
    return decoded;
}

}  // namespace host
