// The field syntax of the text data files, byte by byte, and opening text files.
#include "data/text_field_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/data_file_failure.h"
#include "support/failed_file.h"
#include "support/test_session.h"

namespace qv {
namespace {

using namespace std::string_literals;

struct FieldCase {
  const char* rule;
  std::string input;
  std::vector<std::string> fields;  // what a loader reads until atEnd
  bool fieldDueAtEnd = false;       // the read after the last field fails
};

// Reads fields the way every loader does: test atEnd, then read. Notes a field due at the end.
std::vector<std::string> readAllFields(TextFieldReader& reader, bool& fieldDueAtEnd) {
  std::vector<std::string> fields;
  fieldDueAtEnd = false;
  try {
    while (!atEnd(reader)) fields.push_back(readField(reader));
  } catch (const DataFileFailure&) {
    fieldDueAtEnd = true;
  }
  return fields;
}

const FieldCase kFieldCases[] = {
    {"one field without line end", "abc", {"abc"}},
    {"comma separates", "a,b", {"a", "b"}},
    {"comma at the end adds nothing", "a,", {"a"}},
    {"two commas give an empty field", "a,,b", {"a", "", "b"}},
    {"a lone comma is one empty field", ",", {""}},
    {"CR separates", "a\rb", {"a", "b"}},
    {"CR LF separates", "a\r\nb", {"a", "b"}},
    {"CR LF at the end adds nothing", "a\r\n", {"a"}},
    {"CR CR LF gives an empty field", "a\r\r\nb", {"a", "", "b"}},
    {"a lone CR is one empty field", "\r", {""}},
    {"LF CR behind a CR: only the CR belongs to the line end", "a\r\n\nb", {"a", "b"}},
    {"lone LF is dropped and separates nothing", "a\nb", {"ab"}},
    {"a lone LF is one empty field", "\n", {""}},
    {"CR behind dropped LFs is dropped too", "a\n\rb,c", {"ab", "c"}},
    {"CR behind several dropped LFs is dropped too", "a\n\n\rb", {"ab"}},
    {"CR behind the dropped CR ends the field", "a\n\r\rb", {"a", "b"}},
    {"LF CR LF: the CR is dropped, both LFs too", "a\n\r\nb", {"ab"}},
    {"CR behind other text after an LF ends the field", "a\nx\rb", {"ax", "b"}},
    {"a NUL between LF and CR lets the CR end the field", "a\n\0\rb"s, {"a", "b"}},
    {"Ctrl-Z ends the file", "a\x1a,b", {"a"}},
    {"Ctrl-Z first: no field",
     "\x1a"
     "abc",
     {}},
    {"Ctrl-Z ends a quoted field",
     "\"ab\x1a"
     "cd\"",
     {"ab"}},
    {"spaces before a field are skipped", "   a,  b", {"a", "b"}},
    {"trailing spaces of an unquoted field go", "a  ,b  ", {"a", "b"}},
    {"inner blanks stay", "a b ,c", {"a b", "c"}},
    {"a leading TAB goes", "\tSMITH", {"SMITH"}},
    {"leading TABs and spaces go", " \t \tSMITH", {"SMITH"}},
    {"a trailing TAB stays", "a\t", {"a\t"}},
    {"spaces behind a trailing TAB go", "a\t  ", {"a\t"}},
    {"a field of TABs only is empty", "\t\t,b", {"", "b"}},
    {"NUL bytes are dropped from an unquoted field", "a\0b\0"s, {"ab"}},
    {"a NUL alone is an empty field", "\0"s, {""}},
    {"a quote inside an unquoted field belongs to it", "a\"b\"c", {"a\"b\"c"}},
    {"bytes above 127 are kept", "\xc9\xcd,\xff", {"\xc9\xcd", "\xff"}},
    {"quoted field keeps commas and outer blanks", "\" a, b \",c", {" a, b ", "c"}},
    {"quoted field keeps CR, LF and TAB", "\"a\r\n\tb\"", {"a\r\n\tb"}},
    {"NUL bytes are dropped from a quoted field", "\"a\0b\""s, {"ab"}},
    {"an empty quoted field", "\"\",b", {"", "b"}},
    {"spaces between closing quote and comma are skipped", "\"a\"   ,b", {"a", "b"}},
    {"CR LF behind a quoted field", "\"a\"\r\nb", {"a", "b"}},
    {"a CR behind a quoted field leaves the next byte", "\"a\"\rb", {"a", "b"}},
    {"a byte behind the closing quote begins the next field", "\"a\"b,c", {"a", "b", "c"}},
    {"a quote behind the closing quote begins a quoted field", "\"a\"\"b\"", {"a", "b"}},
    {"a LF behind a quoted field begins the next field", "\"a\"\nb", {"a", "b"}},
    {"a quoted field without closing quote runs to the end", "\"abc, d", {"abc, d"}},
    {"spaces behind the closing quote at the end of the file", "\"a\"   ", {"a"}},
    {"quote behind a leading TAB: the text between the quotes", "\t\" a b \" x,c", {" a b ", "c"}},
    {"quote behind a leading TAB without a closing quote: to the end, untrimmed",
     "\t\" a  ,c",
     {" a  ", "c"}},
    {"quote behind a leading TAB: a comma still ends the field", "\t\"a,b\"", {"a", "b\""}},
    {"quote behind a dropped LF", "\n\"x\"y", {"x"}},
    {"only spaces: a field is due at the end", "   ", {}, true},
    {"spaces behind a comma: a field is due at the end", "a,   ", {"a"}, true},
    {"spaces behind a line end: a field is due at the end", "a\r\n  ", {"a"}, true},
    {"spaces before Ctrl-Z: a field is due at the end",
     "a,  \x1a"
     "b",
     {"a"},
     true},
};

TEST(TextFieldReader, ReadsFieldsByTheByteRules) {
  for (const FieldCase& fieldCase : kFieldCases) {
    SCOPED_TRACE(fieldCase.rule);
    TextFieldReader reader = textReaderOver(fieldCase.input);
    bool fieldDueAtEnd = false;
    EXPECT_EQ(readAllFields(reader, fieldDueAtEnd), fieldCase.fields);
    EXPECT_EQ(fieldDueAtEnd, fieldCase.fieldDueAtEnd);
  }
}

TEST(TextFieldReader, FixedWidthFieldIsCutOrBlankFilled) {
  TextFieldReader reader = textReaderOver("ABCDEFGHIJKLMN,COBB,,\"  \"");
  EXPECT_EQ(readField(reader, 12), "ABCDEFGHIJKL");
  EXPECT_EQ(readField(reader, 12), "COBB        ");
  EXPECT_EQ(readField(reader, 4), "    ");
  EXPECT_EQ(readField(reader, 1), " ");
  EXPECT_TRUE(atEnd(reader));
}

TEST(TextFieldReader, AtEndConsumesNothing) {
  TextFieldReader reader = textReaderOver("a");
  EXPECT_FALSE(atEnd(reader));
  EXPECT_FALSE(atEnd(reader));
  EXPECT_EQ(readField(reader), "a");
  EXPECT_TRUE(atEnd(reader));
  EXPECT_THROW(readField(reader), DataFileFailure);
}

TEST(TextFieldReader, OpensFileWhateverTheCaseOfItsName) {
  testing::TempDirectory directory;
  directory.write("X013.DAT", "\"DON LARSEN\",1956\r\n");
  TextFieldReader reader = openTextFile(DataDirectory{directory.path()}, "X013.dat");
  EXPECT_EQ(readField(reader), "DON LARSEN");
  EXPECT_EQ(readField(reader), "1956");
  EXPECT_TRUE(atEnd(reader));
  closeTextFile(reader);
  EXPECT_TRUE(atEnd(reader));
}

TEST(TextFieldReader, FileThatCannotBeReadIsAFailure) {
  testing::TempDirectory directory;
  const DataDirectory data{directory.path()};
  EXPECT_EQ(testing::failedFileOf([&] { openTextFile(data, "X011.dat"); }), "X011.dat");
  std::filesystem::create_directory(directory.path() / "X008.dat");
  EXPECT_EQ(testing::failedFileOf([&] { openTextFile(data, "X008.dat"); }), "X008.dat");
}

TEST(TextFieldReader, AFieldDueAtTheEndNamesTheFileItWasOpenedAs) {
  testing::TempDirectory directory;
  directory.write("X013.DAT", "\"DON LARSEN\"\r\n");
  TextFieldReader reader = openTextFile(DataDirectory{directory.path()}, "X013.dat");
  EXPECT_EQ(readField(reader), "DON LARSEN");
  EXPECT_EQ(testing::failedFileOf([&] { readField(reader); }), "X013.dat");
}

}  // namespace
}  // namespace qv
