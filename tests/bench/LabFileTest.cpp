// The lab file: every field written and read back, and the tolerant reader over a table of
// damaged files (what it refuses, what it loads, what it says it left out).

#include "bench/cLabFile.h"
#include "core/cLabCode.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Checks that a lab file survives being written and read back, and that damaged input is either
// refused with a status or loaded with the bad parts named. The round trip starts from one fully
// populated object, serialises it with json(), reads the bytes and compares fields and bytes. The
// damage cases are table rows run through one parameterised body, which compares status, leftOut
// and shortened before an optional check looks at the loaded fields. Most rows build their text
// with lab(), so that only the field under test differs from a loadable file.
cLabFile fullFile()
{
    cLabFile f;
    f.code = "id1_300_600_iDevice_Beaker1_cDevice_true_H2O~100~25~0^_Beaker1*$$0$12.5$3$2$0";
    f.title = "Identify the unknown salt — Probe Ä";
    f.worksheet = "1. Add silver nitrate to Sample A.\n2. Note the colour.\n\t<b>not bold</b>";
    // No vessel id4 occurs in the code above, yet its label must come back too: the reader does
    // not match labels against the code.
    f.labels = { { "id1", "Sample A", true }, { "id4", "Reagent 1", false } };
    f.hasSTemp = f.hasSAtmN = f.hasCSpeed = f.hasSExp = true;
    f.sTemp = 12.5;
    f.sAtmN = 3;
    f.cSpeed = 2;
    // False together with hasSExp true tells a stored "off" apart from a setting that is absent.
    f.sExp = false;
    return f;
}

TEST(LabFile, EveryFieldComesBackAsWritten)
{
    const cLabFile f = fullFile();
    const QByteArray bytes = f.json();
    EXPECT_TRUE(bytes.endsWith('\n'));
    EXPECT_TRUE(bytes.contains("\n    \"code\"")) << "indented, one field a line";
    const cLabFile::Reading r = cLabFile::read(bytes);
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.leftOut.empty());
    EXPECT_TRUE(r.shortened.empty());
    EXPECT_EQ(r.file.code, f.code);
    EXPECT_EQ(r.file.title, f.title);
    EXPECT_EQ(r.file.worksheet, f.worksheet) << "markup stays text";
    EXPECT_EQ(r.file.labels, f.labels);
    // fullFile() never sets writer, so the expected value is the application version and not
    // something from the fixture.
    EXPECT_EQ(r.file.writer, cLabFile::appVersion());
    EXPECT_TRUE(r.file.hasSTemp && r.file.hasSAtmN && r.file.hasCSpeed && r.file.hasSExp);
    EXPECT_EQ(r.file.sTemp, 12.5);
    EXPECT_EQ(r.file.sAtmN, 3);
    EXPECT_EQ(r.file.cSpeed, 2);
    EXPECT_FALSE(r.file.sExp);
    // Written again, byte for byte the same file.
    EXPECT_EQ(r.file.json(), bytes);
}

struct DamageRow {
    // Becomes the test name's suffix, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    std::string text;
    cLabFile::Status status;
    std::vector<std::string> leftOut; ///< in the reader's order
    std::function<void(const cLabFile::Reading&)> check;
    // Comes last with a default, so rows that expect no cut text can omit it.
    std::vector<std::string> shortened = {};
};

class LabFileDamage : public ::testing::TestWithParam<DamageRow> { };

TEST_P(LabFileDamage, LoadsWhatIsSoundAndNamesTheRest)
{
    const DamageRow& row = GetParam();
    const cLabFile::Reading r = cLabFile::read(QByteArray::fromStdString(row.text));
    EXPECT_EQ(r.status, row.status);
    EXPECT_EQ(r.leftOut, row.leftOut);
    EXPECT_EQ(r.shortened, row.shortened);
    // Rows without a check pass nullptr, which makes an empty std::function; calling that would
    // throw.
    if (row.check)
        row.check(r);
}

const std::string kCode = R"("code": "$$0$25$1$1$1")";

// Takes members without outer braces or a trailing comma and puts them before the code. With no
// fields the separator is dropped too, since a doubled comma would be invalid JSON. The CutShort
// row keeps 40 characters of lab(""), which ends inside the version string, just after "1.".
std::string lab(const std::string& fields)
{
    return "{\"format\": \"kolbrin-lab\", \"version\": \"1.0\", " + fields
        + (fields.empty() ? "" : ", ") + kCode + "}";
}

using S = cLabFile::Status;

// The rows fix where refusal ends and tolerance begins. A missing or non-text code, or a wrong
// format, gives NotLab, while an absent format is accepted silently and an absent version loads
// but is reported. Major version 2 is refused as Newer; 1.7 loads and its unknown field goes
// unreported.
INSTANTIATE_TEST_SUITE_P(Rows, LabFileDamage,
    ::testing::Values(DamageRow { "Empty", "", S::NotJson, {}, nullptr },
        DamageRow { "NotJson", "id1_300_600_iDevice*$$0$25$1$1$1", S::NotJson, {}, nullptr },
        DamageRow { "CutShort", lab("").substr(0, 40), S::NotJson, {}, nullptr },
        DamageRow { "AnArray", "[1, 2, 3]", S::NotLab, {}, nullptr },
        DamageRow {
            "NoCode", R"({"format": "kolbrin-lab", "version": "1.0"})", S::NotLab, {}, nullptr },
        DamageRow { "CodeNotText", R"({"version": "1.0", "code": 17})", S::NotLab, {}, nullptr },
        DamageRow {
            "AnotherFormat", R"({"format": "recipe", "code": ""})", S::NotLab, {}, nullptr },
        DamageRow { "NewerMajor", R"({"version": "2.0", "code": "", "future": {"x": 1}})", S::Newer,
            {}, [](const cLabFile::Reading& r) { EXPECT_EQ(r.major, 2); } },
        DamageRow { "NewerMinorReads",
            R"({"version": "1.7", "code": "$$0$25$1$1$1", "newField": [1, 2]})", S::Ok, {},
            [](const cLabFile::Reading& r) { EXPECT_EQ(r.file.code, "$$0$25$1$1$1"); } },
        DamageRow { "NumericVersion", R"({"version": 1, "code": ""})", S::Ok, {}, nullptr },
        DamageRow {
            "BareObjectWithCode", R"({"code": "$$0$25$1$1$1"})", S::Ok, { "version" }, nullptr },
        DamageRow { "ByteOrderMark", "\xEF\xBB\xBF" + lab(""), S::Ok, {}, nullptr },
        DamageRow { "BadSettings",
            lab(R"("settings": {"roomTemperature": "warm", "atmosphere": 9, "speed": 3,)"
                R"( "explosions": 1, "sound": true})"),
            S::Ok,
            { "settings.roomTemperature", "settings.atmosphere", "settings.speed",
                "settings.explosions" },
            [](const cLabFile::Reading& r) {
                // One unusable value drops just that setting and leaves its flag false. The number
                // 1 does not count as a boolean, and the unknown "sound" key is ignored without a
                // report.
                EXPECT_FALSE(
                    r.file.hasSTemp || r.file.hasSAtmN || r.file.hasCSpeed || r.file.hasSExp);
            } },
        DamageRow { "RoomHeldToItsRange", lab(R"("settings": {"roomTemperature": -500})"), S::Ok,
            {},
            [](const cLabFile::Reading& r) {
                EXPECT_TRUE(r.file.hasSTemp);
                // A number out of range is clamped, -500 to -90, and not listed in leftOut, unlike
                // the atmosphere of 9 above, which is dropped.
                EXPECT_EQ(r.file.sTemp, -90);
            } },
        DamageRow {
            "SettingsNotAnObject", lab(R"("settings": [25, 1])"), S::Ok, { "settings" }, nullptr },
        DamageRow { "TitleNotText", lab(R"("title": {"a": 1}, "worksheet": "Do this.")"), S::Ok,
            { "title" },
            [](const cLabFile::Reading& r) {
                EXPECT_EQ(r.file.title, "");
                EXPECT_EQ(r.file.worksheet, "Do this.");
            } },
        DamageRow { "ControlCharacters",
            lab(R"("title": "  A\u0007 lab\nof\ttwo  ", "worksheet": "line 1\r\nline 2\u200b")"),
            S::Ok, {},
            [](const cLabFile::Reading& r) {
                // The title becomes a single line: the bell character vanishes, newline and tab
                // turn into spaces, and the ends are trimmed.
                EXPECT_EQ(r.file.title, "A lab of two");
                // The worksheet keeps its line breaks, with CR LF reduced to LF, and loses the
                // zero-width space.
                EXPECT_EQ(r.file.worksheet, "line 1\nline 2");
            } },
        DamageRow { "LongWorksheet",
            lab("\"worksheet\": \"" + std::string(100000, 'w') + "\", \"title\": \""
                + std::string(1000, 't') + "\""),
            S::Ok, {},
            [](const cLabFile::Reading& r) {
                // Overlong text is cut to the limit and named in shortened, not leftOut. The title
                // is listed first although the worksheet precedes it in the file, so the order is
                // the reader's.
                EXPECT_EQ(r.file.worksheet.size(), cLabFile::kMaxWorksheet);
                EXPECT_EQ(r.file.title.size(), cLabFile::kMaxTitle);
            },
            { "title", "worksheet" } },
        DamageRow { "BadLabels",
            lab(R"("vessels": {"id1": {"label": "Sample A", "unknown": true},)"
                R"( "id 2": {"label": "X"}, "id3": {"label": ""}, "id4": "Y",)"
                R"( "id5": {"label": "Z", "unknown": "yes"}, "id6": {"label": "Plain"}})"),
            S::Ok, { "vessels.id 2", "vessels.id3", "vessels.id4", "vessels.id5" },
            [](const cLabFile::Reading& r) {
                // Must be an ASSERT, because the next lines index the list. An id with a space, an
                // empty label, a bare string and a non-boolean "unknown" each cost the whole
                // entry, even when its label is readable.
                ASSERT_EQ(r.file.labels.size(), 2u);
                EXPECT_EQ(r.file.labels[0], (cLabFile::Label { "id1", "Sample A", true }));
                // Leaving out "unknown" is no damage; it reads as false.
                EXPECT_EQ(r.file.labels[1], (cLabFile::Label { "id6", "Plain", false }));
            } },
        DamageRow {
            "VesselsNotAnObject", lab(R"("vessels": "id1")"), S::Ok, { "vessels" }, nullptr },
        DamageRow { "DamagedCodeIsTheCodeReadersToJudge",
            R"({"version": "1.0", "code": "id1_x_y_iDevice*garbage$$$"})", S::Ok, {},
            [](const cLabFile::Reading& r) {
                // The file reader passes the code text on with status Ok; only cLabCode::parse
                // counts the parts it had to skip.
                EXPECT_GT(cLabCode::parse(r.file.code).skipped, 0);
            } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LabFileDamage, AFileOverTheLimitIsRefusedUnread)
{
    QByteArray big(cLabFile::kMaxBytes + 1, ' ');
    // Overwrites two spaces, so the length stays one byte over the limit. An object followed by
    // blanks is valid JSON, which leaves size as the reason for TooLarge.
    big.replace(0, 2, "{}");
    EXPECT_EQ(cLabFile::read(big).status, cLabFile::Status::TooLarge);
}

} // namespace
