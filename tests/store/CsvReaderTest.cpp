#include "store/CsvReader.h"

#include "store/CsvWriter.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

std::vector<QStringList> fieldsOf(const CsvReader::Result &result)
{
    std::vector<QStringList> fields;
    for (const CsvReader::Record &record : result.records)
        fields.push_back(record.fields);
    return fields;
}

struct ReadCase {
    const char *name;
    QString delimiter;
    QString qualifier;
    QString text;
    std::vector<QStringList> fields;
};

class CsvReaderCaseTest : public ::testing::TestWithParam<ReadCase>
{ };

TEST_P(CsvReaderCaseTest, FieldsAreReadAsTheFileQuotesThem)
{
    const CsvReader::Result result = CsvReader(GetParam().delimiter, GetParam().qualifier).read(GetParam().text);
    EXPECT_FALSE(result.unclosedQuoteLine);
    EXPECT_EQ(fieldsOf(result), GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CsvReaderCaseTest,
    ::testing::Values(ReadCase{"PlainLinesWithLf", ",", "\"", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
                      ReadCase{"CrLfAndAMissingLastBreak", ",", "\"", "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
                      ReadCase{"QuotedDelimiterQuoteAndBreak",
                               ",",
                               "\"",
                               "\"Smith, Jr.\",\"say \"\"hi\"\"\",\"two\r\nlines\"\n",
                               {{"Smith, Jr.", "say \"hi\"", "two\nlines"}}},
                      ReadCase{"TabDelimiter", "\t", "\"", "a\t\"b\tc\"\t\n", {{"a", "b\tc", ""}}},
                      ReadCase{"OtherQualifier", ";", "'", "'O''Brien';'a;b'\n", {{"O'Brien", "a;b"}}},
                      ReadCase{"NoQualifierKeepsQuotes", ",", "", "\"a\",b\n", {{"\"a\"", "b"}}},
                      ReadCase{"QualifierInsideAFieldIsText", ",", "\"", "5\" pipe,x\n", {{"5\" pipe", "x"}}},
                      ReadCase{"BlankLinesAreSkipped", ",", "\"", "a\n\n\r\nb\n", {{"a"}, {"b"}}},
                      ReadCase{"EmptyFieldsStay", ",", "\"", ",,\n", {{"", "", ""}}},
                      ReadCase{"LongDelimiter", "||", "\"", "a||b|c\n", {{"a", "b|c"}}}),
    RowName());

TEST(CsvReaderTest, EachRecordKnowsTheLineItBeginsOn)
{
    const CsvReader::Result result = CsvReader(",", "\"").read("a,b\n\n\"x\ny\",z\nlast,one\n");
    ASSERT_EQ(result.records.size(), 3u);
    EXPECT_EQ(result.records[0].line, 1);
    EXPECT_EQ(result.records[1].line, 3);
    EXPECT_EQ(result.records[2].line, 5);
}

TEST(CsvReaderTest, AnUnclosedQuoteStopsTheReadingAtItsLine)
{
    const CsvReader::Result result = CsvReader(",", "\"").read("a,b\nc,\"d\ne,f\n");
    ASSERT_EQ(result.unclosedQuoteLine, 2);
    EXPECT_EQ(fieldsOf(result), (std::vector<QStringList>{{"a", "b"}}));
}

TEST(CsvReaderTest, WhatTheWriterWritesReadsBackUnchanged)
{
    const QStringList fields{"Smith, Jr.", "O\"Hara", "two\nlines", "", "plain", "Jos\u00e9"};
    CsvWriter writer;
    writer.addLine(fields);
    writer.addLine({"x", "y"});
    const CsvReader::Result result = CsvReader(",", "\"").read(CsvReader::decode(writer.bytes()).text);
    EXPECT_EQ(fieldsOf(result), (std::vector<QStringList>{fields, {"x", "y"}}));
}

TEST(CsvReaderTest, TextIsUtf8WithOrWithoutItsMarkAndWindows1252Otherwise)
{
    EXPECT_EQ(CsvReader::decode("Jos\xC3\xA9").text, QStringLiteral("Jos\u00e9"));
    EXPECT_EQ(CsvReader::decode("\xEF\xBB\xBFJos\xC3\xA9").text, QStringLiteral("Jos\u00e9"));
    EXPECT_EQ(CsvReader::decode("Jos\xE9 \x80 \x96 \x93\x81").text,
              QStringLiteral("Jos\u00e9 \u20AC \u2013 \u201C\u0081"));
    EXPECT_FALSE(CsvReader::decode("Jos\xE9").text.contains(QChar::ReplacementCharacter));
}

// The bytes of a literal, NUL bytes included.
template <std::size_t size> QByteArray bytesOf(const char (&literal)[size])
{
    return QByteArray(literal, qsizetype(size) - 1);
}

using Refusal = CsvReader::Decoded::Refusal;

struct DecodeCase {
    const char *name;
    QByteArray bytes;
    QString text;
    Refusal refusal;
};

void PrintTo(const DecodeCase &tested, std::ostream *out)
{
    *out << tested.name;
}

class CsvReaderDecodeTest : public ::testing::TestWithParam<DecodeCase>
{ };

TEST_P(CsvReaderDecodeTest, Utf16IsReadByItsMarkAndRefusedPlainlyWithoutIt)
{
    const CsvReader::Decoded decoded = CsvReader::decode(GetParam().bytes);
    EXPECT_EQ(decoded.refusal, GetParam().refusal);
    EXPECT_EQ(decoded.text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CsvReaderDecodeTest,
    ::testing::Values(DecodeCase{"Utf16LittleEndianWithItsMark", bytesOf("\xFF\xFEJ\0o\0s\0\xE9\0,\0\xAC\x20\n\0"),
                                 QStringLiteral("Jos\u00e9,\u20AC\n"), Refusal::None},
                      DecodeCase{"Utf16BigEndianWithItsMark", bytesOf("\xFE\xFF\0J\0o\0s\0\xE9\0,\x20\xAC\0\n"),
                                 QStringLiteral("Jos\u00e9,\u20AC\n"), Refusal::None},
                      DecodeCase{"Utf16LittleEndianWithoutAMark", bytesOf("S\0S\0N\0,\0N\0a\0m\0e\0\r\0\n\0"),
                                 QString(), Refusal::Utf16WithoutMark},
                      DecodeCase{"Utf16BigEndianWithoutAMark", bytesOf("\0S\0S\0N\0,\0N\0a\0m\0e\0\r\0\n"), QString(),
                                 Refusal::Utf16WithoutMark},
                      DecodeCase{"Utf16MarkBeforeAnOddByte", bytesOf("\xFF\xFEJ\0o"), QString(), Refusal::InvalidUtf16},
                      DecodeCase{"Utf16MarkBeforeALoneSurrogate", bytesOf("\xFF\xFEJ\0\x00\xD8o\0"), QString(),
                                 Refusal::InvalidUtf16},
                      DecodeCase{"Utf8WithANulInAName", bytesOf("SSN,Name\nAnn\0e,Lee\n"),
                                 QStringLiteral("SSN,Name\nAnn") + QChar(u'\0') + QStringLiteral("e,Lee\n"),
                                 Refusal::None}),
    RowName());

TEST(CsvReaderTest, ReadingStopsAtTheFirstRecordOfTooManyFieldsOrLineTooLong)
{
    const CsvReader reader(",", "\"", {3, 8});
    const CsvReader::Result wide = reader.read("a,b,c\nd,e,f,g\nh\n");
    EXPECT_EQ(wide.tooManyFieldsLine, 2);
    EXPECT_FALSE(wide.tooLongLine);
    EXPECT_EQ(fieldsOf(wide), (std::vector<QStringList>{{"a", "b", "c"}}));

    // Eight characters are a line; a ninth is too long, also inside a quoted field of two lines.
    EXPECT_FALSE(reader.read("12345678\n1\n").tooLongLine);
    EXPECT_EQ(reader.read("a\n123456789\n").tooLongLine, 2);
    EXPECT_EQ(reader.read("\"1234\n123456789\"\n").tooLongLine, 2);
    EXPECT_FALSE(reader.read("\"1234\n1234567\"\n").tooLongLine);
}

} // namespace
