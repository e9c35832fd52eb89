// Throughput of XXTEAHelper's byte cipher beside a plain, straightforward implementation of
// the same algorithm (byte-by-byte word packing, one fresh buffer per step).

#include "framework/data/XXTEAHelper.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using GameFramework::XXTEAHelper;

// Each benchmark hands a cipher call to Run, which compares the two implementations before it
// times anything. Run then builds its input from Plain outside the measured loop. Both decrypt
// benchmarks read ciphertext made by XXTEAHelper, so the reference has to accept the same layout
// and the same Key.
const std::string Key = "KarnLowe";

// ---- Reference implementation

namespace reference {

// Packs little-endian, the last word padded with zeros. Seven bytes give two words, and withLength
// appends a third holding 7, which lets ToBytes drop the padding again.
std::vector<std::uint32_t> ToWords(const Bytes& data, bool withLength) {
    std::size_t n = (data.size() + 3) / 4;
    std::vector<std::uint32_t> words(withLength ? n + 1 : n, 0);
    for (std::size_t i = 0; i < data.size(); ++i) words[i / 4] |= static_cast<std::uint32_t>(data[i]) << ((i % 4) * 8);
    if (withLength) words[n] = static_cast<std::uint32_t>(data.size());
    return words;
}

Bytes ToBytes(const std::vector<std::uint32_t>& words, bool withLength) {
    std::size_t length = words.size() * 4;
    if (withLength) {
        length = words.back();
        // A wrong key or damaged data usually decrypts to a nonsense length; stopping here keeps
        // the loop below from reading past the words.
        if (length > words.size() * 4) std::abort();
    }
    Bytes bytes(length);
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(words[i / 4] >> ((i % 4) * 8));
    return bytes;
}

// Eight characters fill the four words exactly; shorter keys are padded with zeros and characters
// after the eighth are ignored.
std::vector<std::uint32_t> KeyWords(const std::string& key) {
    Bytes bytes;
    for (char c : key) {  // ASCII keys: one UTF-16 unit per character
        bytes.push_back(static_cast<std::uint8_t>(c));
        bytes.push_back(0);
    }
    std::vector<std::uint32_t> k = ToWords(bytes, false);
    k.resize(4, 0);
    return k;
}

std::uint32_t Mx(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::uint32_t p, std::uint32_t e,
                 const std::vector<std::uint32_t>& k) {
    // e must stay in 0..3, so that the index does too and k needs just four words.
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

Bytes Encrypt(const Bytes& data, const std::string& key) {
    if (data.empty()) return data;
    std::vector<std::uint32_t> v = ToWords(data, true);
    std::vector<std::uint32_t> k = KeyWords(key);
    std::uint32_t n = static_cast<std::uint32_t>(v.size());
    std::uint32_t z = v[n - 1], y, sum = 0, e, p;
    // Short inputs get more rounds: one byte makes n = 2 and 32 rounds, 1024 bytes make n = 257
    // and 6.
    std::uint32_t q = 6 + 52 / n;
    while (q-- > 0) {
        sum += 0x9E3779B9u;
        e = (sum >> 2) & 3;
        for (p = 0; p < n - 1; p++) {
            y = v[p + 1];
            z = v[p] += Mx(sum, y, z, p, e, k);
        }
        // The words form a ring, so the last one takes v[0] as its right neighbour. p has left the
        // loop as n - 1, and Mx relies on that.
        y = v[0];
        z = v[n - 1] += Mx(sum, y, z, p, e, k);
    }
    return ToBytes(v, false);
}

// Undoes Encrypt by walking rounds and words backwards, each word seeing the neighbours it had
// when it was encrypted.
Bytes Decrypt(const Bytes& data, const std::string& key) {
    if (data.empty()) return data;
    std::vector<std::uint32_t> v = ToWords(data, false);
    std::vector<std::uint32_t> k = KeyWords(key);
    std::uint32_t n = static_cast<std::uint32_t>(v.size());
    std::uint32_t z, y = v[0], e, p;
    std::uint32_t q = 6 + 52 / n;
    // The product may wrap; subtracting the same constant q times still lands exactly on zero,
    // which ends the loop.
    std::uint32_t sum = q * 0x9E3779B9u;
    while (sum != 0) {
        e = (sum >> 2) & 3;
        for (p = n - 1; p > 0; p--) {
            z = v[p - 1];
            y = v[p] -= Mx(sum, y, z, p, e, k);
        }
        z = v[n - 1];
        y = v[0] -= Mx(sum, y, z, p, e, k);
        sum -= 0x9E3779B9u;
    }
    return ToBytes(v, true);
}

} // namespace reference

// The same size yields the same bytes on each call, so runs are comparable. The top byte is taken
// because the low bits of such a generator repeat quickly.
Bytes Plain(std::size_t size) {
    Bytes bytes(size);
    std::uint32_t x = 0x12345678u;
    for (auto& b : bytes) {
        x = x * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(x >> 24);
    }
    return bytes;
}

/// Both implementations must agree before their speed means anything.
void CheckAgreement() {
    // 1 and 7 exercise the padding, the larger sizes the six-round case.
    for (std::size_t size : {1u, 7u, 1024u, 65536u}) {
        const Bytes plain = Plain(size);
        const Bytes cipher = XXTEAHelper::Encrypt(plain, Key);
        if (cipher != reference::Encrypt(plain, Key) || reference::Decrypt(cipher, Key) != plain ||
            XXTEAHelper::Decrypt(cipher, Key) != plain) {
            std::fprintf(stderr, "XXTEAHelper and the reference disagree at %zu bytes\n", size);
            std::abort();
        }
    }
}

template <class Fn>
void Run(benchmark::State& state, Fn&& fn, bool decipherInput) {
    // Being static in a template, this runs once per Fn type, thus once for each benchmark's
    // lambda, and before its timing starts.
    static const bool agreed = (CheckAgreement(), true);
    (void)agreed;
    const Bytes plain = Plain(static_cast<std::size_t>(state.range(0)));
    const Bytes input = decipherInput ? XXTEAHelper::Encrypt(plain, Key) : plain;
    for (auto _ : state) {
        Bytes out = fn(input);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    // Counts plaintext bytes in both directions, although the ciphertext is slightly longer (1028
    // bytes for 1024).
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void BM_XXTEAHelperEncrypt(benchmark::State& state) {
    Run(state, [](const Bytes& in) { return XXTEAHelper::Encrypt(in, Key); }, false);
}
void BM_XXTEAHelperDecrypt(benchmark::State& state) {
    Run(state, [](const Bytes& in) { return XXTEAHelper::Decrypt(in, Key); }, true);
}
void BM_ReferenceEncrypt(benchmark::State& state) {
    Run(state, [](const Bytes& in) { return reference::Encrypt(in, Key); }, false);
}
void BM_ReferenceDecrypt(benchmark::State& state) {
    Run(state, [](const Bytes& in) { return reference::Decrypt(in, Key); }, true);
}

constexpr std::int64_t KiB = 1024;

BENCHMARK(BM_XXTEAHelperEncrypt)->Arg(KiB)->Arg(64 * KiB)->Arg(1024 * KiB);
BENCHMARK(BM_ReferenceEncrypt)->Arg(KiB)->Arg(64 * KiB)->Arg(1024 * KiB);
BENCHMARK(BM_XXTEAHelperDecrypt)->Arg(KiB)->Arg(64 * KiB)->Arg(1024 * KiB);
BENCHMARK(BM_ReferenceDecrypt)->Arg(KiB)->Arg(64 * KiB)->Arg(1024 * KiB);

} // namespace
