/*
 * Checks that bundle bytes survive being written in a stored form and read back, and that bad
 * stored bytes are refused with a reason. One parameterised suite crosses six forms with eight
 * sizes and compares lengths, offsets and the in-memory and file variants; another feeds damaged
 * input to the reader. The remaining tests tie the forms to the code that shares them: the cipher
 * helpers, the classic build step and the encryption services. Expected lengths come from formulas
 * kept here, so a change of layout has to be made in both places.
 */
#include "framework/data/CipherKeys.h"
#include "framework/data/DataCipher.h"
#include "framework/data/XXTEAHelper.h"
#include "framework/resources/BundleForms.h"
#include "framework/resources/BundleStream.h"
#include "framework/resources/FileStreamEncryption.h"
#include "framework/resources/MemoryEncryption.h"
#include "framework/resources/ZELEncryption.h"
#include "tests/framework/resources/ResourcesTestSupport.h"

#include <system_error>
#include <tuple>

using namespace GameFramework;
using resourcestest::Pattern;
using resourcestest::ResourcesTest;

namespace {

// Separate from the parameterised fixtures below, because gtest does not allow TEST_F and TEST_P
// to share one suite.
class BundleFormsTest : public ResourcesTest {};

// The round trip runs over this list, so a new form is covered only once it is added here, to the
// labels and to the expected sizes and offsets.
const BundleStoredForm kAllForms[] = {BundleStoredForm::Plain,         BundleStoredForm::Offset,
                                      BundleStoredForm::Stream,        BundleStoredForm::Memory,
                                      BundleStoredForm::ClassicHeader, BundleStoredForm::ClassicWholeFile};

// The text becomes part of a test name, which gtest limits to letters, digits and underscores, so
// it must hold no spaces or punctuation and differ for each form.
const char* Label(BundleStoredForm form) {
    switch (form) {
        case BundleStoredForm::Plain: return "Plain";
        case BundleStoredForm::Offset: return "Offset";
        case BundleStoredForm::Stream: return "Stream";
        case BundleStoredForm::Memory: return "Memory";
        case BundleStoredForm::ClassicHeader: return "ClassicHeader";
        case BundleStoredForm::ClassicWholeFile: return "ClassicWholeFile";
    }
    return "Unknown";
}

/// Stored length of `plain` bytes in each form, for a bundle name of `nameLength` characters.
std::size_t StoredSize(BundleStoredForm form, std::size_t plain, std::size_t nameLength) {
    switch (form) {
        case BundleStoredForm::Plain:
        case BundleStoredForm::Stream: return plain;
        // The padding is as long as the name: a name of 20 characters and 10 plain bytes are
        // stored as 30.
        case BundleStoredForm::Offset: return nameLength + plain;
        case BundleStoredForm::Memory:
        // Stored in whole 32-bit words plus one extra word. Ten bytes round up to 3 words, and
        // with the extra one that makes 16 bytes; 513 bytes take 129 + 1 words, or 520 bytes.
        // Empty input stays empty and gets no extra word.
        case BundleStoredForm::ClassicWholeFile: return plain == 0 ? 0 : 4 * ((plain + 3) / 4 + 1);
        case BundleStoredForm::ClassicHeader: return 512 + plain;
    }
    return 0;
}

// Where the plain container starts within the stored bytes. The other forms answer 0, either
// because nothing precedes the container or because the whole content is transformed.
std::size_t ExpectedOffset(BundleStoredForm form, std::size_t nameLength) {
    if (form == BundleStoredForm::Offset) return nameLength;
    if (form == BundleStoredForm::ClassicHeader) return 512;
    return 0;
}

// The parameter is the form and the plain size. The sizes lie around the four-byte word boundary
// (3, 4, 5), at the empty input and just above 512 and 4096.
class RoundTrip : public ResourcesTest,
                  public ::testing::WithParamInterface<std::tuple<BundleStoredForm, std::size_t>> {};

INSTANTIATE_TEST_SUITE_P(Table, RoundTrip,
                         ::testing::Combine(::testing::ValuesIn(kAllForms),
                                            ::testing::Values<std::size_t>(0, 1, 3, 4, 5, 10, 513, 4099)),
                         [](const auto& info) {
                             // Gives names such as "Memory_513", so a failure shows its form and
                             // size without decoding an index.
                             return std::string(Label(std::get<0>(info.param))) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST_P(RoundTrip, ReadGivesTheWrittenBytes) {
    const auto [form, size] = GetParam();
    const std::string name = "ui/main/panel_20.pak";  // 20 characters
    const std::vector<std::uint8_t> plain = Pattern(size);
    const std::vector<std::uint8_t> stored = BundleForms::Write(form, name, plain, "buildKey");
    // The name is plain ASCII, so its byte count equals its UTF-16 length and can stand for the
    // offset; for other names the two differ.
    EXPECT_EQ(stored.size(), StoredSize(form, size, name.size()));

    const BundleFormResult back = BundleForms::Read(form, name, stored, "buildKey");
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.bytes, plain);
    EXPECT_EQ(back.offset, ExpectedOffset(form, name.size()));
    if (back.offset > 0) {  // the container lies unchanged from the offset on
        EXPECT_TRUE(std::equal(plain.begin(), plain.end(), stored.begin() + static_cast<std::ptrdiff_t>(back.offset)));
    }

    const std::string path = PathOf("bundle.bin");
    // WriteFile converts in place: the path holds plain bytes before the call and the stored form
    // after it, which must equal the in-memory result byte for byte.
    WriteBytes(path, plain);
    std::string error;
    ASSERT_TRUE(BundleForms::WriteFile(form, name, path, "buildKey", &error)) << error;
    EXPECT_EQ(ReadBytes(path), stored);
    const BundleFormResult fromFile = BundleForms::ReadFile(form, name, path, "buildKey");
    ASSERT_TRUE(fromFile.ok) << fromFile.error;
    EXPECT_EQ(fromFile.bytes, plain);
}

TEST_F(BundleFormsTest, OffsetCountsUtf16UnitsOfTheName) {
    EXPECT_EQ(BundleForms::OffsetOf(""), 0u);
    EXPECT_EQ(BundleForms::OffsetOf("abc"), 3u);
    EXPECT_EQ(BundleForms::OffsetOf("界面/图"), 4u);        // three bytes each in UTF-8, one unit in UTF-16
    EXPECT_EQ(BundleForms::OffsetOf("\xF0\x9F\x98\x80"), 2u);  // outside the BMP: a surrogate pair
    // Two characters, six bytes in UTF-8, give two zero bytes of padding, followed by the three
    // pattern bytes 3, 10 and 17.
    const std::vector<std::uint8_t> stored = BundleForms::Write(BundleStoredForm::Offset, "界面", Pattern(3));
    EXPECT_EQ(stored, (std::vector<std::uint8_t>{0, 0, 3, 10, 17}));
}

TEST_F(BundleFormsTest, MemoryFormUsesPackageKeyByDefault) {
    const std::vector<std::uint8_t> plain = Pattern(10);
    // No key is passed, so the default applies. Decrypting with the cipher helper directly, rather
    // than with Read, shows which key that is; a round trip alone would pass with any default.
    const std::vector<std::uint8_t> stored = BundleForms::Write(BundleStoredForm::Memory, "b", plain);
    EXPECT_EQ(stored.size(), 16u);
    EXPECT_EQ(XXTEAHelper::Decrypt(stored, CipherKeys::PackageKey), plain);
}

TEST_F(BundleFormsTest, WholeFileFormReadsUnderSeedOrConfigKey) {
    const std::vector<std::uint8_t> plain = Pattern(37);
    const auto defaultKey = BundleForms::Write(BundleStoredForm::ClassicWholeFile, "data/c", plain);
    EXPECT_EQ(DataCipher::DecryptBytes(defaultKey, ""), plain);
    // The seed has to change the stored bytes as well as decrypt them; the comparison at the end
    // would catch a seed that is ignored.
    const auto seeded = BundleForms::Write(BundleStoredForm::ClassicWholeFile, "data/c", plain, "seed7");
    EXPECT_EQ(DataCipher::DecryptBytes(seeded, "seed7"), plain);
    EXPECT_NE(seeded, defaultKey);
}

TEST_F(BundleFormsTest, ClassicFormsMatchTheBuildStepOfDataCipher) {
    struct Case {
        const char* name;
        BundleStoredForm form;
    };
    // The choice depends on a lower-case "data/" at the very start of the name: a capital letter
    // or the same folder deeper in the path gives the header form.
    const Case cases[] = {{"data/config.pakx", BundleStoredForm::ClassicWholeFile},
                          {"Data/config.pakx", BundleStoredForm::ClassicHeader},
                          {"ui/data/a.pakx", BundleStoredForm::ClassicHeader}};
    for (const Case& c : cases) {
        EXPECT_EQ(BundleForms::ClassicFormFor(c.name), c.form) << c.name;
        for (const char* key : {"", "k2"}) {
            const std::vector<std::uint8_t> plain = Pattern(301);
            const std::string path = PathOf("built.pakx");
            // Written anew for each key, because the build step replaces the file's content and a
            // second pass would otherwise encrypt the result of the first.
            WriteBytes(path, plain);
            DataCipher::EncryptBuildFile(c.name, path, key);
            EXPECT_EQ(ReadBytes(path), BundleForms::Write(c.form, c.name, plain, key)) << c.name << " key " << key;
        }
    }
}

TEST_F(BundleFormsTest, ClassicHeaderDependsOnContentOnly) {
    const std::vector<std::uint8_t> plain = Pattern(99);
    // The same content under two names must give identical bytes, so a bundle in this form can be
    // renamed without being written again.
    const auto a = BundleForms::Write(BundleStoredForm::ClassicHeader, "ui/a", plain);
    const auto b = BundleForms::Write(BundleStoredForm::ClassicHeader, "ui/b", plain);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(BundleForms::CheckClassicHeader(a));
    EXPECT_FALSE(BundleForms::CheckClassicHeader(a, "otherKey"));
    auto changed = a;
    // Flips one bit in the last byte, far behind the 512-byte header, to show that the check
    // covers the content as well as the header.
    changed.back() ^= 1;
    EXPECT_FALSE(BundleForms::CheckClassicHeader(changed));
    // 100 bytes cannot hold the header, so the check has to answer false before reading that far.
    EXPECT_FALSE(BundleForms::CheckClassicHeader(std::vector<std::uint8_t>(100)));
}

TEST_F(BundleFormsTest, StreamFormTwiceIsTheFileAgain) {
    const std::vector<std::uint8_t> plain = Pattern(300);
    const auto once = BundleForms::ApplyStreamForm(plain);
    EXPECT_NE(once, plain);
    // The transform is an XOR with a constant, which is its own inverse; that is why one function
    // serves for both writing and reading.
    EXPECT_EQ(once[0], static_cast<std::uint8_t>(plain[0] ^ BundleStream::KEY));
    EXPECT_EQ(BundleForms::ApplyStreamForm(once), plain);
}

/// Stored bytes that are not a valid instance of the form: ok false and a reason, never a throw.
struct BadStoredCase {
    const char* label;
    BundleStoredForm form;
    // A function rather than finished bytes: the table is built while tests are being registered,
    // and the encryption then runs only inside the test that needs it.
    std::function<std::vector<std::uint8_t>()> stored;
    const char* readKey;
    // Kept to a few words that identify the reason, so the rest of the message can change without
    // breaking the table.
    const char* fragment;  ///< part of the error text
};

// Works on its own copy. `remove` must not exceed the size, because the unsigned subtraction would
// wrap to a huge length.
std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t remove) {
    bytes.resize(bytes.size() - remove);
    return bytes;
}

// Twenty characters long, and the offset cases depend on it: 19 stored bytes are one too few for
// the padding, while 100 pattern bytes are enough but begin with a non-zero byte.
const std::string kName = "ui/main/panel_20.pak";

// Found by gtest through the argument's namespace; without it, a failure would print the case as
// raw bytes.
void PrintTo(const BadStoredCase& c, std::ostream* os) { *os << c.label; }

class BadStored : public ResourcesTest, public ::testing::WithParamInterface<BadStoredCase> {};

// The cuts reach different checks. Ten bytes are stored as 16, so losing one leaves 15, which is
// no whole number of words. A hundred are stored as 104, so losing four leaves 100, still whole
// words; the length alone does not give that away, and only the form's name is expected in the
// message.
INSTANTIATE_TEST_SUITE_P(
    Table, BadStored,
    ::testing::Values(
        BadStoredCase{"MemoryWrongKey", BundleStoredForm::Memory,
                      [] { return BundleForms::Write(BundleStoredForm::Memory, kName, Pattern(10)); }, "wrong",
                      "wrong key"},
        BadStoredCase{"MemoryWrongKeyLarge", BundleStoredForm::Memory,
                      [] { return BundleForms::Write(BundleStoredForm::Memory, kName, Pattern(5000)); }, "wrong",
                      "wrong key"},
        BadStoredCase{"WholeFileWrongSeed", BundleStoredForm::ClassicWholeFile,
                      [] { return BundleForms::Write(BundleStoredForm::ClassicWholeFile, kName, Pattern(77), "s1"); },
                      "s2", "wrong key"},
        BadStoredCase{"WholeFileDefaultVersusSeed", BundleStoredForm::ClassicWholeFile,
                      [] { return BundleForms::Write(BundleStoredForm::ClassicWholeFile, kName, Pattern(77)); },
                      "seed", "wrong key"},
        BadStoredCase{"MemoryCutByOneByte", BundleStoredForm::Memory,
                      [] { return Cut(BundleForms::Write(BundleStoredForm::Memory, kName, Pattern(10)), 1); }, "",
                      "truncated"},
        BadStoredCase{"MemoryCutByOneWord", BundleStoredForm::Memory,
                      [] { return Cut(BundleForms::Write(BundleStoredForm::Memory, kName, Pattern(100)), 4); }, "",
                      "memory form"},
        BadStoredCase{"MemoryOneWord", BundleStoredForm::Memory, [] { return std::vector<std::uint8_t>(4, 9); }, "",
                      "truncated"},
        BadStoredCase{"WholeFilePlainBytes", BundleStoredForm::ClassicWholeFile, [] { return Pattern(64); }, "",
                      "classic whole-file form"},
        BadStoredCase{"HeaderCut", BundleStoredForm::ClassicHeader, [] { return Pattern(511); }, "", "512-byte"},
        BadStoredCase{"OffsetCut", BundleStoredForm::Offset, [] { return std::vector<std::uint8_t>(19, 0); }, "",
                      "shorter"},
        BadStoredCase{"OffsetNotZero", BundleStoredForm::Offset, [] { return Pattern(100); }, "", "not all zero"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_P(BadStored, FailsWithAReason) {
    const BadStoredCase& c = GetParam();
    const BundleFormResult result = BundleForms::Read(c.form, kName, c.stored(), c.readKey);
    EXPECT_FALSE(result.ok);
    // A failed read must hand out no partial or wrongly decrypted bytes, so a caller cannot take
    // them for a bundle.
    EXPECT_TRUE(result.bytes.empty());
    EXPECT_NE(result.error.find(c.fragment), std::string::npos) << result.error;
}

TEST_F(BundleFormsTest, MissingFilesFailClearly) {
    const std::string missing = PathOf("none.pakx");
    const BundleFormResult read = BundleForms::ReadFile(BundleStoredForm::Memory, "b", missing);
    EXPECT_FALSE(read.ok);
    EXPECT_NE(read.error.find(missing), std::string::npos);
    std::string error;
    EXPECT_FALSE(BundleForms::WriteFile(BundleStoredForm::Offset, "b", missing, "", &error));
    EXPECT_NE(error.find(missing), std::string::npos);
    // A failed conversion must not leave a new, empty file where the source was missing.
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_THROW(BundleForms::ReadAllBytes(missing), std::system_error);
    // A folder exists but cannot be read as a file, so a test for existence is not enough. The
    // second call also leaves out the error pointer, which is therefore optional.
    const std::string folder = PathOf("");
    EXPECT_FALSE(BundleForms::ReadFile(BundleStoredForm::Plain, "b", folder).ok);
    EXPECT_FALSE(BundleForms::WriteFile(BundleStoredForm::Stream, "b", folder, ""));
    EXPECT_THROW(BundleForms::ReadAllBytes(folder), std::system_error);
}

TEST_F(BundleFormsTest, EncryptionServicesChooseTheirForms) {
    struct Case {
        // A std::function, because the three services are separate types; the lambdas refer to the
        // locals below, which live until the end of the test.
        std::function<BundleEncryptResult(const BundleEncryptFileInfo&)> encrypt;
        std::string name;
        BundleLoadMethod method;
        BundleStoredForm form;
    };
    ZELEncryption zel;
    FileStreamEncryption stream;
    MemoryEncryption memory;
    const auto zelCall = [&](const BundleEncryptFileInfo& i) { return zel.Encrypt(i); };
    // For the first service the name decides, and case matters: "data_level01" goes to the memory
    // form, while "Data_Config" falls through to the offset form. The other two services use one
    // form for the same "ui/panel".
    const Case cases[] = {
        {zelCall, "assets/x_data_config_y", BundleLoadMethod::FromMemory, BundleStoredForm::Memory},
        {zelCall, "data_level01", BundleLoadMethod::FromMemory, BundleStoredForm::Memory},
        {zelCall, "Data_Config", BundleLoadMethod::FromOffset, BundleStoredForm::Offset},
        {zelCall, "ui/panel", BundleLoadMethod::FromOffset, BundleStoredForm::Offset},
        {[&](const BundleEncryptFileInfo& i) { return stream.Encrypt(i); }, "ui/panel", BundleLoadMethod::FromStream,
         BundleStoredForm::Stream},
        {[&](const BundleEncryptFileInfo& i) { return memory.Encrypt(i); }, "ui/panel", BundleLoadMethod::FromMemory,
         BundleStoredForm::Memory},
    };
    const std::vector<std::uint8_t> plain = Pattern(21);
    const std::string path = PathOf("built");
    WriteBytes(path, plain);
    for (const Case& c : cases) {
        const BundleEncryptResult result = c.encrypt({c.name, path});
        EXPECT_EQ(result.LoadMethod, c.method) << c.name;
        // Reading with the form that the case expects proves more than the load method does, since
        // the bytes must really be in that form. For "ui/panel" in offset form, that is 8 zero
        // bytes and then the 21 plain ones.
        const BundleFormResult back = BundleForms::Read(c.form, c.name, result.EncryptedData);
        ASSERT_TRUE(back.ok) << back.error;
        EXPECT_EQ(back.bytes, plain) << c.name;
    }
    EXPECT_EQ(ReadBytes(path), plain);  // the services answer bytes; the built file stays
    EXPECT_THROW(zel.Encrypt({"ui/panel", PathOf("none")}), std::system_error);
}

} // namespace
