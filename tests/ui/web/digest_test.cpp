// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// The digest the page's security policy names its style sheet by: a wrong
// one leaves the page unstyled in every browser. Expected values from
// FIPS 180-2's examples, RFC 4648's, and coreutils' sha256sum.
#include "ui/web/digest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace wycenix::ui::web {
namespace {

std::string Hex(const Sha256Digest& digest)
{
    std::string text;
    char pair[3];
    for (std::uint8_t byte : digest) {
        std::snprintf(pair, sizeof pair, "%02x", byte);
        text += pair;
    }
    return text;
}

struct DigestCase {
    const char* name;
    std::string input;
    const char* sha256;
};

// The lengths around 55/56 and 64 bytes are where the padding spills into a
// block of its own.
const DigestCase kDigestCases[] = {
    {"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"two_blocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"a55", std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
    {"a56", std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
    {"a63", std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
    {"a64", std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
    {"a65", std::string(65, 'a'), "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
    {"a119", std::string(119, 'a'), "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
    {"a120", std::string(120, 'a'), "2f3d335432c70b580af0e8e1b3674a7c020d683aa5f73aaaedfdc55af904c21c"},
    {"million_a", std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    {"utf8", "p\xc5\x82yta g\xc5\x82\xc3\xb3wna", "723f0a285edde3fe9bfc31cbc6aafe842f79bcb7f4c2642de3078a2eeede9dcf"},
};

class Sha256Test : public ::testing::TestWithParam<DigestCase> {};

TEST_P(Sha256Test, MatchesTheKnownDigest) { EXPECT_EQ(Hex(Sha256(GetParam().input)), GetParam().sha256); }

INSTANTIATE_TEST_SUITE_P(Vectors, Sha256Test, ::testing::ValuesIn(kDigestCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Base64Test, PadsEachLength)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\xfd", "//79"},
    };
    for (const auto& [bytes, text] : cases) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(Base64({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}), text);
    }
}

// As browsers compute it over the element's text: sha256sum | base64.
TEST(InlineSourceTest, NamesTheTextByItsDigest)
{
    EXPECT_EQ(InlineSource("p\xc5\x82yta g\xc5\x82\xc3\xb3wna"),
              "'sha256-cj8KKF7d4/6b/DHLxqr+hC95vLf0wmQt4weKLu7enc8='");
}

} // namespace
} // namespace wycenix::ui::web
