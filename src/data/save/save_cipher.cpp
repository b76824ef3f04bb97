/*
 * Turns save text into an encrypted file and back. Seal compresses first and then encrypts with
 * AES-256-GCM, because encrypted bytes no longer compress; Open undoes the steps in reverse. A
 * file is one version byte, a 12-byte nonce, the body and a 16-byte tag. Both directions share
 * Transform and Finish and differ in when they handle the tag.
 */
#include "data/save/save_cipher.h"

#include <memory>
#include <stdexcept>

#define ZLIB_CONST
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include "build_settings.h"
#include "foundation/big_wrapper.h"

namespace lf {
namespace {

constexpr char FormatVersion = 1;
constexpr std::size_t NonceSize = 12;
constexpr std::size_t HeaderSize = 1 + NonceSize;
constexpr std::size_t TagSize = 16;

// The password ships inside the program, so a salt for each file or a higher cost would only slow the start.
constexpr std::string_view Salt = "lanternfall save 1";
// With the block size of 8, one derivation takes 128 * 4096 * 8 bytes, or 4 MiB. Password, salt
// and costs all shape the key, so a change to one of them makes earlier files unreadable.
constexpr std::uint64_t ScryptCost = 4096;
constexpr std::uint64_t ScryptBlockSize = 8;

constexpr int GzipWindowBits = MAX_WBITS + 16;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* MutableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

void Require(bool succeeded, const char* step) {
    if (!succeeded) throw std::runtime_error(fmt::format("Could not {}", step));
}

std::string Compress(std::string_view text) {
    z_stream stream{};
    Require(deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, GzipWindowBits, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) == Z_OK,
            "start compressing");
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> end(&stream, deflateEnd);
    // deflateBound gives the worst case, so a single deflate call with Z_FINISH can end the
    // stream, and any result but Z_STREAM_END is a failure.
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = Bytes(text);
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = MutableBytes(packed);
    stream.avail_out = static_cast<uInt>(packed.size());
    Require(deflate(&stream, Z_FINISH) == Z_STREAM_END, "compress");
    packed.resize(stream.total_out);
    return packed;
}

std::string Decompress(std::string_view packed) {
    constexpr uInt Chunk = 64 * 1024;
    z_stream stream{};
    Require(inflateInit2(&stream, GzipWindowBits) == Z_OK, "start decompressing");
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> end(&stream, inflateEnd);
    stream.next_in = Bytes(packed);
    stream.avail_in = static_cast<uInt>(packed.size());
    std::string text;
    int status = Z_OK;
    while (status == Z_OK) {
        // Each round adds room for one chunk after what is already there. A text of 100000 bytes
        // takes two rounds, 65536 and then 34464, and the buffer is cut from 131072 to 100000 at
        // the end.
        text.resize(stream.total_out + Chunk);
        stream.next_out = MutableBytes(text) + stream.total_out;
        stream.avail_out = Chunk;
        status = inflate(&stream, Z_NO_FLUSH);
    }
    // Input that stops early ends up here too, since inflate then returns Z_BUF_ERROR.
    if (status != Z_STREAM_END) throw FormatError("The content is not gzip");
    text.resize(stream.total_out);
    return text;
}

// Runs the cipher over `body` in place. What is left to the caller is the tag.
Context Transform(const unsigned char* key, std::string_view header, std::string& body, bool encrypt) {
    Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int size = 0;
    // The nonce starts after the version byte. The first update has no output buffer, which makes
    // the header authenticated but not encrypted, so a changed version or nonce also fails the
    // tag.
    Require(context && EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key, Bytes(header) + 1, encrypt) &&
                EVP_CipherUpdate(context.get(), nullptr, &size, Bytes(header), static_cast<int>(header.size())) &&
                EVP_CipherUpdate(context.get(), MutableBytes(body), &size, Bytes(body), static_cast<int>(body.size())),
            "run the cipher");
    return context;
}

bool Finish(const Context& context) {
    // GCM has no bytes left to write at the end, so this buffer stays unused. When decrypting, the
    // final call is the one that compares the tag.
    unsigned char nothing = 0;
    int size = 0;
    return EVP_CipherFinal_ex(context.get(), &nothing, &size) == 1;
}

}  // namespace

SaveCipher::SaveCipher(std::string_view password) {
    Require(EVP_PBE_scrypt(password.data(), password.size(), Bytes(Salt), Salt.size(), ScryptCost, ScryptBlockSize, 1,
                           0, _key.data(), _key.size()) == 1,
            "derive the key");
}

const SaveCipher& SaveCipher::Default() {
    static const SaveCipher cipher(build::SavePassword);
    return cipher;
}

std::string SaveCipher::Seal(std::string_view text) const {
    // All 13 bytes start as the version, and the next step overwrites the last 12 with a fresh
    // nonce, which GCM must not see twice under one key.
    std::string header(HeaderSize, FormatVersion);
    Require(RAND_bytes(MutableBytes(header) + 1, NonceSize) == 1, "draw a nonce");
    std::string body = Compress(text);
    std::string tag(TagSize, '\0');
    const Context context = Transform(_key.data(), header, body, true);
    Require(Finish(context) && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) == 1,
            "encrypt");
    return header + body + tag;
}

std::string SaveCipher::Open(std::string_view bytes) const {
    // The header's 13 bytes and the tag's 16 make 29, so the shortest file that passes has 30.
    if (bytes.size() <= HeaderSize + TagSize) throw FormatError("The file is cut short");
    if (bytes.front() != FormatVersion) {
        throw FormatError(fmt::format("The file has the unknown version {}", Bytes(bytes)[0]));
    }
    std::string body(bytes.substr(HeaderSize, bytes.size() - HeaderSize - TagSize));
    std::string tag(bytes.substr(bytes.size() - TagSize));
    const Context context = Transform(_key.data(), bytes.substr(0, HeaderSize), body, false);
    // The expected tag has to be set before Finish compares it. Until then the decrypted body is
    // unverified, so it is decompressed only afterwards.
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) != 1 || !Finish(context)) {
        throw FormatError("The file is damaged, or was written with another password");
    }
    return Decompress(body);
}

std::uint64_t SaveCipher::UniqueNumber() {
    std::uint64_t number = 0;
    Require(RAND_bytes(reinterpret_cast<unsigned char*>(&number), sizeof number) == 1, "draw a number");
    return number;
}

}  // namespace lf
