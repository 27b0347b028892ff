// The writers of award records and text fields, read back by the program's own readers, and
// the code page 437 encoding of the tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/text_field_reader.h"
#include "data_writing/award_writer.h"
#include "data_writing/data_writing_error.h"
#include "data_writing/text_field_writer.h"
#include "make_data_files/cp437_encoding.h"
#include "support/test_session.h"

namespace qv {
namespace {

struct FieldCase {
  const char* rule;
  std::string value;
  std::string written;
};

const FieldCase kFieldCases[] = {
    {"a plain value stays unquoted", "Yankees", "Yankees"},
    {"an empty value is an empty field", "", ""},
    {"a comma needs quotes", "4,191", "\"4,191\""},
    {"leading blanks need quotes", "   HITS", "\"   HITS\""},
    {"a trailing blank needs quotes", "HITS ", "\"HITS \""},
    {"a leading TAB needs quotes", "\tHITS", "\"\tHITS\""},
    {"a line end needs quotes", "a\r\nb", "\"a\r\nb\""},
    {"a quote inside a plain value stays", "A \"B\"", "A \"B\""},
    {"an apostrophe stays", "O'Doul", "O'Doul"},
    {"a code page 437 letter stays",
     "Pe\xa4"
     "a",
     "Pe\xa4"
     "a"},
};

TEST(TextFieldWriter, EachValueReadsBackExactlyThroughTheReader) {
  std::vector<std::string> values;
  for (const FieldCase& c : kFieldCases) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(textField(c.value), c.written);
    values.push_back(c.value);
  }
  // All of them in one line and each on a line of its own: the reader gives them back.
  TextFieldReader oneLine = textReaderOver(textLine(values));
  std::string eachOnItsOwn;
  for (const std::string& v : values) eachOnItsOwn += textLine({v});
  TextFieldReader ownLines = textReaderOver(eachOnItsOwn);
  for (const std::string& v : values) {
    EXPECT_EQ(readField(oneLine), v);
    EXPECT_EQ(readField(ownLines), v);
  }
  EXPECT_TRUE(atEnd(oneLine));
  EXPECT_TRUE(atEnd(ownLines));
}

TEST(TextFieldWriter, RefusesValuesNoFieldCanCarry) {
  for (const std::string& value :
       {std::string("a,\"b\""), std::string(" \"x"), std::string("\"Babe"), std::string("a\0b", 3),
        std::string("a\x1a")}) {
    SCOPED_TRACE(value);
    EXPECT_THROW(textField(value), DataWritingError);
  }
}

TEST(TextFieldWriter, WritesCrLfLines) {
  qv::testing::TempDirectory directory;
  writeTextFile(directory.path() / "X011.DAT", {{"1903", "Boston"}, {"1905", "New York"}});
  EXPECT_EQ(directory.read("X011.DAT"), "1903,Boston\r\n1905,New York\r\n");
}

TEST(AwardWriter, WritesFortyOneByteRecordsTheLoaderReadsBack) {
  qv::testing::TempDirectory directory;
  const AwardRecord ruth = awardRecordOf("1927", "Ruth", "Babe", "A", "Yankees", "H", "60");
  const AwardRecord hornsby =
      awardRecordOf("1928", "Hornsby", "Rogers", "N", "Braves", "B", ".387");
  EXPECT_EQ(awardRecordBytes(ruth), "1927Ruth        Babe      AYankees H60   ");
  writeAwardFile(directory.path() / "X001.DAT", {ruth, hornsby});
  EXPECT_EQ(directory.read("X001.DAT").size(), 82u);

  AwardList list;
  loadAwardList(DataDirectory{directory.path()}, "x001.dat", FilterField::League, 'N', "", list);
  ASSERT_EQ(list.count, 1);
  EXPECT_EQ(fixedView(list.rows[1].lastName), "Hornsby     ");
  EXPECT_EQ(fixedView(list.rows[1].statistic), ".387 ");
}

TEST(AwardWriter, ATextLongerThanItsFieldIsRefusedNotCut) {
  EXPECT_THROW(awardRecordOf("1927", "Ruth", "Babe", "A", "Athletics", "H", "60"),
               DataWritingError);
  EXPECT_THROW(awardRecordOf("19270", "Ruth", "Babe", "A", "A's", "H", "60"), DataWritingError);
}

TEST(Cp437Encoding, MapsLettersToTheCodePageOrToPlainLetters) {
  EXPECT_EQ(tools::cp437Encoded("Pe\xc3\xb1"
                                "a"),
            "Pe\xa4"
            "a");                                               // ñ is 0xA4
  EXPECT_EQ(tools::cp437Encoded("Jos\xc3\xa9"), "Jos\x82");     // é is 0x82
  EXPECT_EQ(tools::cp437Encoded("\xc3\x81lvarez"), "Alvarez");  // no capital Á
  EXPECT_THROW(tools::cp437Encoded("tab\there"), std::runtime_error);
  EXPECT_THROW(tools::cp437Encoded("\xe2\x82\xac"), std::runtime_error);  // the euro sign
  EXPECT_EQ(tools::plainCapitals("O'Doul"), "O'DOUL");
  EXPECT_EQ(tools::plainCapitals("Pe\xa4"
                                 "a"),
            "PENA");
}

}  // namespace
}  // namespace qv
