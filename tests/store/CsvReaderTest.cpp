#include "store/CsvReader.h"

#include "store/CsvWriter.h"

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
{
};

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
    [](const ::testing::TestParamInfo<ReadCase> &tested) { return tested.param.name; });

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
    const CsvReader::Result result = CsvReader(",", "\"").read(CsvReader::decode(writer.bytes()));
    EXPECT_EQ(fieldsOf(result), (std::vector<QStringList>{fields, {"x", "y"}}));
}

TEST(CsvReaderTest, TextIsUtf8WithOrWithoutItsMarkAndWindows1252Otherwise)
{
    EXPECT_EQ(CsvReader::decode("Jos\xC3\xA9"), QStringLiteral("Jos\u00e9"));
    EXPECT_EQ(CsvReader::decode("\xEF\xBB\xBFJos\xC3\xA9"), QStringLiteral("Jos\u00e9"));
    EXPECT_EQ(CsvReader::decode("Jos\xE9 \x80 \x96 \x93\x81"), QStringLiteral("Jos\u00e9 \u20AC \u2013 \u201C\u0081"));
    EXPECT_FALSE(CsvReader::decode("Jos\xE9").contains(QChar::ReplacementCharacter));
}

} // namespace
