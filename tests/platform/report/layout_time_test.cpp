// A template is a file an administrator may edit: whatever tables it holds,
// the paper is laid out and printed in bounded time. Each body is printed in
// a worker process with a time limit, so that one that hangs or crashes the
// engine fails the test, naming its HTML, rather than taking the test with it.
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <random>

namespace {

struct Body {
    std::string name;
    QString html;
};

// `part` times over, its %1 counting from 0 where it has one.
QString repeated(const QString& part, int times)
{
    const bool counted = part.contains(QLatin1String("%1"));
    QString out;
    for (int i = 0; i < times; ++i)
        out += counted ? part.arg(i) : part;
    return out;
}

const QString kBig = QStringLiteral("2147483647");

// Inputs that hung, crashed or lost text in a layout before.
std::vector<Body> knownBodies()
{
    const QString oneRow = QStringLiteral("<table border=\"1\"><tr><td>one row</td></tr></table>");
    return {
        {"a padding that leaves no room", QStringLiteral("<table cellpadding=\"2000\"><tr><td>x</td></tr></table>")},
        {"a padding that leaves no room in a list",
         QStringLiteral("<table cellpadding=\"2000\"><thead><tr><th>H</th></tr></thead><tr><td>x</td></tr></table>")},
        {"a cell taller than a page holding an empty table",
         QStringLiteral("<table><tr><td height=\"5000\"><table></table></td></tr></table>")},
        {"a cell taller than a page in a nested cell",
         QStringLiteral("<table><tr><td><table><tr><td height=\"5000\"><table></table></td></tr></table></td></tr></table>")},
        {"a spacing and a border wider than a page",
         QStringLiteral("<table cellspacing=\"3000\" border=\"3000\"><tr><td>a</td><td>b</td></tr></table>")},
        {"the largest rowspan", QStringLiteral("<table border=\"1\"><tr><td rowspan=\"%1\">a</td><td>b</td></tr><tr><td>c</td></tr></table>").arg(kBig)},
        {"the largest colspan", QStringLiteral("<table border=\"1\"><tr><td colspan=\"%1\">a</td><td>b</td></tr><tr><td>c</td></tr></table>").arg(kBig)},
        {"the largest spans in a list",
         QStringLiteral("<table><thead><tr><th colspan=\"%1\">H</th></tr></thead><tr><td rowspan=\"%1\" colspan=\"%1\">a</td></tr></table>")
             .arg(kBig)},
        {"spans past the largest number",
         QStringLiteral("<table><tr><td rowspan=\"99999999999\" colspan=\"-2147483648\">a</td><td colspan=\"0\">b</td></tr></table>")},
        {"one inner row of 150 lines",
         QStringLiteral("<table><tr><td><table border=\"1\"><tr><td>") + repeated(QStringLiteral("line %1<br>"), 150) +
             QStringLiteral("</td></tr></table></td></tr></table>")},
        {"120 paragraphs after a table", oneRow + repeated(QStringLiteral("<p>paragraph %1</p>"), 120)},
        {"a 200-line pre after a table", oneRow + QStringLiteral("<pre>") + repeated(QStringLiteral("line %1\n"), 200) + QStringLiteral("</pre>")},
        {"a word longer than its column",
         QStringLiteral("<table width=\"60\" border=\"1\"><tr><td>%1</td><td>b</td></tr></table>").arg(QString(3000, QLatin1Char('W')))},
        {"tables nested 40 deep",
         repeated(QStringLiteral("<table border=\"1\" cellpadding=\"3\"><tr><td>level %1"), 40) + repeated(QStringLiteral("</td></tr></table>"), 40)},
        {"empty tables", QStringLiteral("<table></table><table><tr></tr></table><table><tr><td></td></tr></table><table><thead></thead></table>")},
        {"a table left open", QStringLiteral("<table><tr><td>open<table><tr><td>inner")},
        {"a width and a height past any page",
         QStringLiteral("<table width=\"99999999\" height=\"99999999\"><tr><td width=\"99999999\" height=\"99999999\">x</td></tr></table>")},
    };
}

// Tables of any attributes, from a seeded generator: the same bodies on every run.
class RandomTables {
public:
    explicit RandomTables(unsigned seed) : random_(seed) {}

    QString body()
    {
        QString html = table(0);
        if (chance(2))
            html += pick({QStringLiteral("<p>after</p>"), repeated(QStringLiteral("<p>short %1</p>"), 80),
                          QStringLiteral("<pre>") + repeated(QStringLiteral("pre %1\n"), 120) + QStringLiteral("</pre>"), table(0)});
        return html;
    }

private:
    bool chance(int oneIn) { return std::uniform_int_distribution<int>(1, oneIn)(random_) == 1; }
    int number(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }
    QString pick(std::initializer_list<QString> from) { return *(from.begin() + number(0, int(from.size()) - 1)); }

    QString attribute(const char* name, std::initializer_list<QString> values)
    {
        return chance(2) ? QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), pick(values)) : QString();
    }

    QString span(const char* name)
    {
        return attribute(name, {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("-1"),
                                QStringLiteral("1000"), QStringLiteral("65535"), QStringLiteral("2147483646"), kBig});
    }

    QString content(int depth)
    {
        switch (number(0, depth < 3 ? 7 : 5)) {
        case 0:
            return {};
        case 1:
            return QStringLiteral("word");
        case 2:
            return QString(number(20, 400), QLatin1Char('M'));
        case 3:
            return repeated(QStringLiteral("many words in a cell %1 "), number(5, 80));
        case 4:
            return repeated(QStringLiteral("<p>line %1</p>"), number(2, 80));
        case 5:
            return QStringLiteral("<pre>") + repeated(QStringLiteral("pre %1\n"), number(2, 80)) + QStringLiteral("</pre>");
        default:
            return table(depth + 1);
        }
    }

    QString table(int depth)
    {
        QString html = QStringLiteral("<table") +
                       attribute("cellpadding", {QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("40"), QStringLiteral("900"),
                                                 QStringLiteral("2000")}) +
                       attribute("cellspacing", {QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("40"), QStringLiteral("400")}) +
                       attribute("border", {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("30"), QStringLiteral("300")}) +
                       attribute("width", {QStringLiteral("100%"), QStringLiteral("50%"), QStringLiteral("1"), QStringLiteral("300"),
                                           QStringLiteral("40000")}) +
                       (chance(3) ? QStringLiteral(" style=\"border-collapse: collapse\"") : QString()) + QLatin1Char('>');
        if (chance(3))
            html += QStringLiteral("<thead><tr><th%1>head</th><th>second</th></tr></thead>").arg(span("colspan"));
        for (int r = 0, rows = number(0, 5); r < rows; ++r) {
            html += QStringLiteral("<tr>");
            for (int c = 0, cells = number(0, 4); c < cells; ++c)
                html += QStringLiteral("<td%1%2%3%4>%5</td>")
                            .arg(span("rowspan"), span("colspan"),
                                 attribute("height", {QStringLiteral("1"), QStringLiteral("40"), QStringLiteral("1200"), QStringLiteral("5000")}),
                                 attribute("width", {QStringLiteral("1"), QStringLiteral("30%"), QStringLiteral("200"), QStringLiteral("99999")}),
                                 content(depth));
            html += QStringLiteral("</tr>");
        }
        return html + QStringLiteral("</table>");
    }

    std::mt19937 random_;
};

std::vector<Body> bodies()
{
    std::vector<Body> all = knownBodies();
    constexpr unsigned kSeed = 20261228;
    RandomTables tables(kSeed);
    for (int i = 0; i < 80; ++i)
        all.push_back({"random table " + std::to_string(i) + " of seed " + std::to_string(kSeed), tables.body()});
    return all;
}

struct Outcome {
    enum Kind { Printed, Failed, TimedOut, Crashed } kind = Printed;
    QString detail;
};

// Prints the bodies in a worker, each within `limitMs`; a worker that hangs
// is killed, and one that dies is started again after the body it died on.
std::vector<Outcome> printEach(const std::vector<Body>& all, int limitMs)
{
    QTemporaryDir dir;
    QJsonArray json;
    for (const Body& b : all)
        json.append(b.html);
    QFile file(dir.filePath(QStringLiteral("bodies.json")));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(json).toJson()) < 0)
        throw std::runtime_error("cannot write the bodies");
    file.close();

    std::vector<Outcome> outcomes(all.size());
    for (size_t next = 0; next < all.size();) {
        QProcess worker;
        worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        worker.start(QStringLiteral(QUELLIX_BINARY_DIR "/tests/quellix_layout_worker"), {file.fileName(), QString::number(next), dir.path()});
        if (!worker.waitForStarted())
            throw std::runtime_error("the layout worker did not start: " + worker.errorString().toStdString());
        int current = -1;
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            if (worker.canReadLine()) {
                const QStringList words = QString::fromUtf8(worker.readLine()).trimmed().split(QLatin1Char(' '));
                const int index = words.value(1).toInt();
                if (words[0] == QLatin1String("start")) {
                    current = index;
                    clock.restart();
                } else {
                    if (words[0] == QLatin1String("error"))
                        outcomes[size_t(index)] = {Outcome::Failed, words.mid(2).join(QLatin1Char(' '))};
                    current = -1;
                    next = size_t(index) + 1;
                }
                continue;
            }
            if (worker.state() == QProcess::NotRunning) {
                if (current >= 0) {
                    outcomes[size_t(current)] = {Outcome::Crashed, worker.exitStatus() == QProcess::CrashExit
                                                                       ? QStringLiteral("the worker crashed")
                                                                       : QStringLiteral("the worker exited with %1").arg(worker.exitCode())};
                    next = size_t(current) + 1;
                } else if (next < all.size())
                    throw std::runtime_error("the layout worker stopped before body " + std::to_string(next));
                break;
            }
            if (current >= 0 && clock.elapsed() > limitMs) {
                worker.kill();
                worker.waitForFinished();
                outcomes[size_t(current)] = {Outcome::TimedOut, QStringLiteral("still laying out after %1 ms").arg(limitMs)};
                next = size_t(current) + 1;
                break;
            }
            worker.waitForReadyRead(20);
        }
    }
    return outcomes;
}

TEST(LayoutTime, EveryTableLaysOutAndPrintsWithinSecondsOrFailsAlone)
{
    const std::vector<Body> all = bodies();
    const std::vector<Outcome> outcomes = printEach(all, 5000);
    for (size_t i = 0; i < all.size(); ++i)
        if (outcomes[i].kind != Outcome::Printed)
            ADD_FAILURE() << all[i].name << ": " << outcomes[i].detail.toStdString() << "\n  its HTML: " << all[i].html.left(2000).toStdString()
                          << (all[i].html.size() > 2000 ? " …" : "");
}

// The watch itself: a worker that hangs or dies on one body is caught on it,
// and the bodies after it are still printed.
TEST(LayoutTime, TheWatchNamesTheBodyThatHangsOrCrashes)
{
    const std::vector<Outcome> outcomes = printEach({{"plain", QStringLiteral("<p>a</p>")},
                                                     {"hangs", QStringLiteral("<!--hang-->")},
                                                     {"after", QStringLiteral("<p>b</p>")},
                                                     {"crashes", QStringLiteral("<!--crash-->")},
                                                     {"last", QStringLiteral("<p>c</p>")}},
                                                    1000);
    ASSERT_EQ(outcomes.size(), 5u);
    EXPECT_EQ(outcomes[0].kind, Outcome::Printed);
    EXPECT_EQ(outcomes[1].kind, Outcome::TimedOut);
    EXPECT_EQ(outcomes[2].kind, Outcome::Printed);
    EXPECT_EQ(outcomes[3].kind, Outcome::Crashed);
    EXPECT_EQ(outcomes[4].kind, Outcome::Printed);
}

} // namespace
