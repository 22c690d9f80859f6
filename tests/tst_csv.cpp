// The CSV field both exports write: quoted where RFC 4180 needs it, and a text a spreadsheet
// would run as a formula written so that it shows as text, while signed numbers stay numbers.
#include "support/csvreader.h"
#include "utils/csv.h"

#include <QtTest>

// field() compares single fields with a table of expected output, while recordReadsBack() joins
// several and parses the result, so quoting and separators are checked together.
class TestCsv : public QObject
{
    Q_OBJECT

private slots:
    void field_data();
    void field();
    void recordReadsBack();
};

void TestCsv::field_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");

    QTest::newRow("plain") << "Spot stage left" << "Spot stage left";
    QTest::newRow("empty") << "" << "";
    // A comma, a quote or a line break puts the whole field in quotes, and a quote inside it is
    // doubled.
    QTest::newRow("comma") << "Wash, centre" << "\"Wash, centre\"";
    QTest::newRow("quote") << "Wash \"A\"" << "\"Wash \"\"A\"\"\"";
    QTest::newRow("line feed") << "two\nlines" << "\"two\nlines\"";
    QTest::newRow("carriage return inside") << "two\r\nlines" << "\"two\r\nlines\"";
    // A formula sign counts only as the first character. Here it follows a letter, and in the next
    // row a space, so neither text gets an apostrophe.
    QTest::newRow("formula sign inside") << "a=b+c-d@e" << "a=b+c-d@e";
    QTest::newRow("space before equals") << " =1" << " =1";

    QTest::newRow("equals") << "=1+2" << "'=1+2";
    QTest::newRow("plus") << "+A1" << "'+A1";
    QTest::newRow("minus") << "-A1*2" << "'-A1*2";
    QTest::newRow("at") << "@SUM(A1)" << "'@SUM(A1)";
    QTest::newRow("tab") << "\t=1" << "'\t=1";
    // Both rules apply here: the apostrophe goes in front of the text and the quotes then enclose
    // the two together.
    QTest::newRow("carriage return first") << "\r=1" << "\"'\r=1\"";
    QTest::newRow("minus alone") << "-" << "'-";
    // The text starts like a signed number but is not one as a whole, so it is still marked.
    QTest::newRow("sign and digits then more") << "-5 V" << "'-5 V";
    QTest::newRow("sign and two numbers") << "-2+3" << "'-2+3";
    QTest::newRow("formula that needs quoting")
        << "=HYPERLINK(\"http://x\",\"y\")" << "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\"";

    QTest::newRow("negative integer") << "-5" << "-5";
    QTest::newRow("positive sign") << "+3" << "+3";
    QTest::newRow("negative fraction") << "-12.5" << "-12.5";
    QTest::newRow("unsigned number") << "42" << "42";
    // A decimal point needs a digit after it for the text to pass as a number.
    QTest::newRow("fraction without digits") << "-12." << "'-12.";
}

void TestCsv::field()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(Csv::field(text), field);
}

// One record of every case reads back field by field, the formulas with their apostrophe.
void TestCsv::recordReadsBack()
{
    const QStringList texts = {"=SUM(A1:A2)", "Wash \"A\", centre", "", "-12.5",
                               "line\r\nbreak", "@x", "\r", "plain"};
    const QString record = Csv::record(texts);
    QVERIFY(record.endsWith(QLatin1String("\r\n")));
    // With a second record appended, the line break inside the quoted field must not end the first
    // record, while the closing one must: two records, not three.
    const QVector<QStringList> records = CsvReader::parse(record + Csv::record({"next"}));
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0), QStringList({"'=SUM(A1:A2)", "Wash \"A\", centre", "", "-12.5",
                                         "line\r\nbreak", "'@x", "'\r", "plain"}));
    QCOMPARE(records.at(1), QStringList({"next"}));
}

QTEST_APPLESS_MAIN(TestCsv)
#include "tst_csv.moc"
