/*
 * Runs lupdate on a temporary copy of the Polish catalogue and compares the outcome with the
 * stored file. The setup fills two message lists, one parsed from the repository's file and one
 * from the refreshed copy, and the tests only read them, so their order does not matter. Each test
 * gathers its offenders in string lists before it verifies, so that one failure names them all.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

// The Polish catalogue against the program's sources, as lupdate reads them now: every text the
// program shows has its Polish, but for the few that stay English; the catalogue holds no text
// the program no longer has; and a translation keeps the arguments of its text.
class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextHasPolish();
    void catalogueHoldsOnlyTheProgramsTexts();
    void translationsKeepTheirArguments();

private:
    struct Message
    {
        QString context;
        QString source;
        QString comment;
        QString translation;
        // True only for a non-empty translation whose element has no type attribute.
        bool finished = false;

        QString key() const
        {
            // The comment is part of the key because the same source may occur twice in a context,
            // told apart by its comment. "Items" in Utils without a comment gives "Utils|Items|".
            return context + QLatin1Char('|') + source + QLatin1Char('|') + comment;
        }
        QString name() const
        {
            return context + QStringLiteral(": \"") + source + QLatin1Char('"');
        }
    };

    // Sets *error only on failure and never clears it, so the caller passes in an empty string.
    // After a parse error the messages read so far are still returned.
    static QVector<Message> read(const QString &path, QString *error);

    QTemporaryDir m_dir;
    QVector<Message> m_stored;  // the catalogue as it is in the repository
    QVector<Message> m_current; // the same after lupdate has read the sources
};

namespace {

// Texts that stay English in the Polish window: the E1.20 names of the discovery commands and
// of PAN_TILT_SWAP as technicians know them from the standard, the sensor type "Items", and the
// status line's abbreviations in front of the interface's serial number and firmware.
const char *const staysEnglish[][2] = {
    {"QObject", "DiscUniqueBranch"},
    {"QObject", "DiscMute"},
    {"QObject", "DiscUnmute"},
    {"QObject", "Pan tilt swap"},
    {"Utils", "Items"},
    {"main", "SN: "},
    {"main", " FW: "},
};

// Both strings must match exactly, spaces included: " FW: " is found, "FW:" is not. The message's
// comment plays no part.
bool staysEnglishText(const QString &context, const QString &source)
{
    return std::any_of(std::begin(staysEnglish), std::end(staysEnglish), [&](const auto &entry) {
        return context == QLatin1String(entry[0]) && source == QLatin1String(entry[1]);
    });
}

// Reduces a text to its sorted set of place markers. "%2 of %L1, %2" gives "%1", "%2": order,
// repeats and the locale flag L are left out, as a translation may differ in them.
QStringList arguments(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d+"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured().remove(QLatin1Char('L'));
    found.sort();
    found.removeDuplicates();
    return found;
}

} // namespace

QVector<TestCatalogue::Message> TestCatalogue::read(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return {};
    }
    QVector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        // A parse error also makes atEnd() true, so the loop ends on broken input too.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A context's name comes before its messages, so it holds for each message up to the next
        // name.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // The elements that follow fill in this last entry, so it has to be appended before
            // they are read.
            messages.append(Message{context, {}, {}, {}, false});
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            messages.last().comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The mere presence of the attribute counts, whatever its value. It must be looked up
            // before readElementText(), which moves the reader on to the end tag.
            const bool marked = xml.attributes().hasAttribute(QLatin1String("type"));
            messages.last().translation = xml.readElementText();
            messages.last().finished = !marked && !messages.last().translation.isEmpty();
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

void TestCatalogue::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString stored = QStringLiteral(ZT460_SOURCE_DIR "/resources/translations/polish.ts");
    const QString copy = m_dir.filePath(QStringLiteral("polish.ts"));
    QVERIFY(QFile::copy(stored, copy));

    QProcess lupdate;
    // Relative paths among the arguments are resolved from the source directory, not from where
    // the test was started.
    lupdate.setWorkingDirectory(QStringLiteral(ZT460_SOURCE_DIR));
    // With the channels merged, the readAll() below also brings what lupdate wrote to its error
    // output.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // The arguments arrive as one string cut at spaces, so no single argument can contain one.
    QStringList args = QStringLiteral(ZT460_LUPDATE_ARGUMENTS)
                           .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Naming the copy here makes lupdate update that file and leave the stored catalogue alone.
    args << QStringLiteral("-ts") << copy;
    lupdate.start(QStringLiteral(ZT460_LUPDATE), args);
    // Waits up to 120000 ms, two minutes. This also fails when lupdate could not be started at
    // all.
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());

    QString error;
    // One error string serves both reads: a failed check returns at once, so the second read
    // starts with it still empty.
    m_stored = read(stored, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_current = read(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // With an empty list the argument test would pass without having compared anything.
    QVERIFY(!m_current.isEmpty());
}

void TestCatalogue::everyTextHasPolish()
{
    QStringList untranslated;
    QStringList translatedAfterAll;
    QStringList missing;
    // Checks the list of exceptions itself, so that an entry does not outlive its text.
    for (const auto &entry : staysEnglish) {
        const auto found = std::find_if(m_current.cbegin(), m_current.cend(),
                                        [&](const Message &m) {
                                            return m.context == QLatin1String(entry[0])
                                                   && m.source == QLatin1String(entry[1]);
                                        });
        if (found == m_current.cend())
            missing << QStringLiteral("%1: \"%2\"")
                           .arg(QLatin1String(entry[0]), QLatin1String(entry[1]));
    }
    for (const Message &message : qAsConst(m_current)) {
        const bool english = staysEnglishText(message.context, message.source);
        // An exception must have an empty translation, and its unfinished mark is accepted.
        // "Items" left empty passes, but with any Polish filled in it is reported, even if still
        // marked.
        if (!english && !message.finished)
            untranslated << message.name();
        else if (english && !message.translation.isEmpty())
            translatedAfterAll << message.name();
    }
    // QVERIFY2 leaves the function on failure, so the later lists are reported only once this one
    // is empty.
    QVERIFY2(untranslated.isEmpty(),
             qPrintable(QStringLiteral("no Polish for (cmake --build build --target "
                                       "update_translations, then fill them in):\n  ")
                        + untranslated.join(QStringLiteral("\n  "))));
    QVERIFY2(translatedAfterAll.isEmpty(),
             qPrintable(QStringLiteral("meant to stay English, yet translated:\n  ")
                        + translatedAfterAll.join(QStringLiteral("\n  "))));
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("listed as staying English, but no longer a text of the "
                                       "program:\n  ")
                        + missing.join(QStringLiteral("\n  "))));
}

void TestCatalogue::catalogueHoldsOnlyTheProgramsTexts()
{
    // Every message in the refreshed copy counts as current, whatever its type mark. A stored text
    // is therefore stale only if lupdate left it out of the copy.
    QSet<QString> current;
    for (const Message &message : qAsConst(m_current))
        current.insert(message.key());
    QStringList stale;
    for (const Message &message : qAsConst(m_stored)) {
        if (!current.contains(message.key()))
            stale << message.name();
    }
    QVERIFY2(stale.isEmpty(),
             qPrintable(QStringLiteral("texts the program no longer has (cmake --build build "
                                       "--target update_translations drops them):\n  ")
                        + stale.join(QStringLiteral("\n  "))));
}

void TestCatalogue::translationsKeepTheirArguments()
{
    QStringList faults;
    for (const Message &message : qAsConst(m_current)) {
        // An empty translation has no arguments to compare; everyTextHasPolish() deals with it.
        // Unfinished translations with some text are compared.
        if (message.translation.isEmpty())
            continue;
        const QStringList wanted = arguments(message.source);
        const QStringList given = arguments(message.translation);
        // "%1 of %2" against "%2 z %1" passes, while "%1" alone is reported as "%1 instead of %1
        // %2". The four strings go into one arg() call, so markers inside the quoted texts are not
        // themselves replaced.
        if (wanted != given)
            faults << QStringLiteral("%1 -> \"%2\": %3 instead of %4")
                          .arg(message.name(), message.translation, given.join(QLatin1Char(' ')),
                               wanted.join(QLatin1Char(' ')));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// No test needs a window, so a core application is enough.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
