// A template is a file an administrator may edit: whatever tables it holds,
// the paper is laid out and printed within a budget of CPU and memory with
// every word of its text on it, or refused with a reason that names the
// template. Each body is printed in a worker process, so that one that hangs
// or crashes the engine fails the test, naming its HTML, rather than taking
// the test with it. CPU time, not the clock, is what a body is held to, so
// that a busy machine fails none.
#include "platform/report/report_template.h"
#include "printed_words.h"
#include "tools/resident_peak.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <numeric>
#include <random>

namespace {

struct Body {
    std::string name;
    QString html;
    // A body of outlandish lengths, spans or depth, which a budget may refuse
    // and whose columns have no width a word can be held to: its words may
    // stand in pieces. An ordinary paper's words stand whole.
    bool outlandish = true;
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

// Inputs that hung, crashed, ran out of memory or lost text in a layout before.
std::vector<Body> knownBodies()
{
    const QString oneRow = QStringLiteral("<table border=\"1\"><tr><td>one row</td></tr></table>");
    return {
        {"a padding that leaves no room", QStringLiteral("<table cellpadding=\"2000\"><tr><td>x</td></tr></table>")},
        {"a padding that leaves no room in a list",
         QStringLiteral("<table cellpadding=\"2000\"><thead><tr><th>H</th></tr></thead><tr><td>x</td></tr></table>")},
        {"a cell taller than a page holding an empty table",
         QStringLiteral("<table><tr><td height=\"5000\"><table></table></td></tr></table>")},
        {"a cell taller than a page holding an empty table without spacing",
         QStringLiteral("<table><tr><td height=\"5000\"><table cellspacing=\"0\"></table></td></tr></table><p>after the tall cell</p>")},
        {"a cell taller than a page in a nested cell",
         QStringLiteral("<table><tr><td><table><tr><td height=\"5000\"><table></table></td></tr></table></td></tr></table>")},
        {"a nested cell of the largest height",
         QStringLiteral("<table><tr><td>outer<table><tr><td height=\"%1\">inner tall cell</td></tr></table></td></tr></table>").arg(kBig)},
        {"the largest border", QStringLiteral("<table border=\"%1\"><tr><td>inside the widest border</td></tr></table><p>after it</p>").arg(kBig)},
        {"the largest padding", QStringLiteral("<table cellpadding=\"%1\"><tr><td>padded cell</td></tr></table><p>after it</p>").arg(kBig)},
        {"the largest spacing", QStringLiteral("<table cellspacing=\"%1\"><tr><td>spaced cell</td><td>its neighbour</td></tr></table>").arg(kBig)},
        {"a spacing and a border wider than a page",
         QStringLiteral("<table cellspacing=\"3000\" border=\"3000\"><tr><td>a</td><td>b</td></tr></table>")},
        {"every length 2000 and more",
         QStringLiteral("<table border=\"2000\" cellspacing=\"2500\" cellpadding=\"2000\" width=\"4000\"><tr><td height=\"2000\" width=\"3000\">"
                        "first cell</td><td>second cell</td></tr></table><p>text after the table</p>")},
        {"a padding of 2000 in a nested table",
         QStringLiteral("<table border=\"1\"><tr><td>before<table cellpadding=\"2000\"><tr><td>inner padded words</td></tr></table>"
                        "after</td><td>beside</td></tr></table>")},
        {"the largest rowspan", QStringLiteral("<table border=\"1\"><tr><td rowspan=\"%1\">a</td><td>b</td></tr><tr><td>c</td></tr></table>").arg(kBig)},
        {"the largest colspan", QStringLiteral("<table border=\"1\"><tr><td colspan=\"%1\">a</td><td>b</td></tr><tr><td>c</td></tr></table>").arg(kBig)},
        {"the largest spans in a list",
         QStringLiteral("<table><thead><tr><th colspan=\"%1\">H</th></tr></thead><tr><td rowspan=\"%1\" colspan=\"%1\">a</td></tr></table>")
             .arg(kBig)},
        {"spans past the largest number",
         QStringLiteral("<table><tr><td rowspan=\"99999999999\" colspan=\"-2147483648\">a</td><td colspan=\"0\">b</td></tr></table>")},
        {"one inner row of 150 lines",
         QStringLiteral("<table><tr><td><table border=\"1\"><tr><td>") + repeated(QStringLiteral("line %1<br>"), 150) +
             QStringLiteral("</td></tr></table></td></tr></table>"),
         false},
        {"120 paragraphs after a table", oneRow + repeated(QStringLiteral("<p>paragraph %1</p>"), 120), false},
        {"a 200-line pre after a table", oneRow + QStringLiteral("<pre>") + repeated(QStringLiteral("line %1\n"), 200) + QStringLiteral("</pre>"), false},
        {"a word longer than its column",
         QStringLiteral("<table width=\"60\" border=\"1\"><tr><td>%1</td><td>b</td></tr></table>").arg(QString(3000, QLatin1Char('W')))},
        {"tables nested 40 deep",
         repeated(QStringLiteral("<table border=\"1\" cellpadding=\"3\"><tr><td>level %1"), 40) + repeated(QStringLiteral("</td></tr></table>"), 40)},
        {"tables nested 57 deep",
         repeated(QStringLiteral("<table><tr><td>depth %1"), 57) + repeated(QStringLiteral("</td></tr></table>"), 57) +
             QStringLiteral("<p>after the deepest table</p>")},
        {"empty tables", QStringLiteral("<table></table><table><tr></tr></table><table><tr><td></td></tr></table><table><thead></thead></table>"),
         false},
        {"a table left open", QStringLiteral("<table><tr><td>open<table><tr><td>inner"), false},
        {"a width and a height past any page",
         QStringLiteral("<table width=\"99999999\" height=\"99999999\"><tr><td width=\"99999999\" height=\"99999999\">x</td></tr></table>")},
        {"a commented-out table", QStringLiteral("<p>Before</p><!-- <table><tr><td>HIDDEN</td></tr></table> --><p>After</p>"), false},
        {"a commented-out table tag before text",
         QStringLiteral("<!-- <table> --><p>text after the comment</p><table border=\"1\"><tr><td>a cell</td></tr></table><p>the end</p>"), false},
        {"a comment across two cells",
         QStringLiteral("<table border=\"1\"><tr><td>left <!-- </td><td>HIDDEN --> right</td><td>next cell</td></tr></table>"), false},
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

// The budget of one body. The sanitizers' build takes 3 to 10 times the CPU
// (about 5 times on the heaviest bodies) and its allocator keeps shadow
// memory, redzones and freed blocks besides the engine's own (3 to 10 times
// the resident peak, from a base of about 100 MB): its budget is scaled so
// that it holds the same work to the same bounds.
struct Limits {
    int cpuSeconds;
    qint64 memoryKb;
    int wallMs; // for a worker that waits on nothing without using CPU
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

constexpr Limits scaled(int cpuSeconds, qint64 memoryKb, int wallMs)
{
    return kSanitized ? Limits{cpuSeconds * 8, memoryKb * 3, wallMs * 8} : Limits{cpuSeconds, memoryKb, wallMs};
}

constexpr int kOverCpu = 3; // the worker's exit status past its CPU limit

struct Outcome {
    enum Kind { Printed, Refused, OverCpu, OverMemory, Hung, Crashed } kind = Printed;
    QString detail; // the refusal's reason, or what went wrong
    QString pdf;
    QString name; // of the body's template
};

// Prints the bodies in a worker, each within `limits`; a worker that passes
// a limit is stopped, and one that dies is started again after the body it
// died on.
std::vector<Outcome> printEach(const std::vector<Body>& all, const QTemporaryDir& dir, const Limits& limits)
{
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
        worker.start(QStringLiteral(QUELLIX_BINARY_DIR "/tests/quellix_layout_worker"),
                     {file.fileName(), QString::number(next), dir.path(), QString::number(limits.cpuSeconds)});
        if (!worker.waitForStarted())
            throw std::runtime_error("the layout worker did not start: " + worker.errorString().toStdString());
        int current = -1;
        QElapsedTimer clock;
        clock.start();
        auto stop = [&](Outcome::Kind kind, const QString& detail) {
            worker.kill();
            worker.waitForFinished();
            outcomes[size_t(current)] = {kind, detail, {}, {}};
            next = size_t(current) + 1;
        };
        for (;;) {
            if (worker.canReadLine()) {
                const QStringList words = QString::fromUtf8(worker.readLine()).trimmed().split(QLatin1Char(' '));
                const int index = words.value(1).toInt();
                if (words[0] == QLatin1String("start")) {
                    current = index;
                    clock.restart();
                    continue;
                }
                next = size_t(index) + 1;
                if (words[0] == QLatin1String("error")) {
                    outcomes[size_t(index)] = {Outcome::Refused, words.mid(2).join(QLatin1Char(' ')), {}, {}};
                } else if (const qint64 cpu = words.value(2).toLongLong(); cpu > limits.cpuSeconds * 1000) {
                    outcomes[size_t(index)] = {Outcome::OverCpu, QStringLiteral("printed after %1 ms of CPU").arg(cpu), {}, {}};
                } else if (const qint64 peak = words.value(3).toLongLong(); peak > limits.memoryKb) {
                    // The peak stays with the process: the next body starts in a new one.
                    outcomes[size_t(index)] = {Outcome::OverMemory, QStringLiteral("printed at a peak of %1 MB").arg(peak / 1024), {}, {}};
                    worker.kill();
                    worker.waitForFinished();
                    break;
                } else
                    outcomes[size_t(index)] = {Outcome::Printed, {}, dir.filePath(QStringLiteral("case%1.pdf").arg(index)), {}};
                current = -1;
                continue;
            }
            if (worker.state() == QProcess::NotRunning) {
                if (current >= 0) {
                    const bool overCpu = worker.exitStatus() == QProcess::NormalExit && worker.exitCode() == kOverCpu;
                    outcomes[size_t(current)] = {overCpu ? Outcome::OverCpu : Outcome::Crashed,
                                                 overCpu ? QStringLiteral("still laying out after %1 s of CPU").arg(limits.cpuSeconds)
                                                 : worker.exitStatus() == QProcess::CrashExit
                                                     ? QStringLiteral("the worker crashed")
                                                     : QStringLiteral("the worker exited with %1").arg(worker.exitCode()),
                                                 {}, {}};
                    next = size_t(current) + 1;
                } else if (next < all.size())
                    throw std::runtime_error("the layout worker stopped before body " + std::to_string(next));
                break;
            }
            if (current >= 0) {
                if (const qint64 peak = residentPeakKb(QString::number(worker.processId())); peak > limits.memoryKb) {
                    stop(Outcome::OverMemory, QStringLiteral("still laying out at %1 MB").arg(peak / 1024));
                    break;
                }
                if (clock.elapsed() > limits.wallMs) {
                    stop(Outcome::Hung, QStringLiteral("still laying out after %1 ms of the clock").arg(limits.wallMs));
                    break;
                }
            }
            worker.waitForReadyRead(20);
        }
    }
    for (size_t i = 0; i < outcomes.size(); ++i)
        outcomes[i].name = QStringLiteral("case%1").arg(i);
    return outcomes;
}

// The bodies printed, and the folder of each one's paper.
struct Printed {
    std::vector<std::unique_ptr<QTemporaryDir>> folders;
    std::vector<Outcome> outcomes;
};

// As printEach, in as many workers at a time as `workers`: a body's budget
// is its own CPU, so that those beside it take nothing from it.
Printed printInParallel(const std::vector<Body>& all, const Limits& limits, size_t workers)
{
    Printed printed;
    std::vector<std::future<std::vector<Outcome>>> slices;
    for (size_t k = 0; k < workers; ++k) {
        printed.folders.push_back(std::make_unique<QTemporaryDir>());
        slices.push_back(std::async(std::launch::async, [&, k, dir = printed.folders.back().get()] {
            std::vector<Body> slice;
            for (size_t i = k; i < all.size(); i += workers)
                slice.push_back(all[i]);
            return printEach(slice, *dir, limits);
        }));
    }
    printed.outcomes.resize(all.size());
    for (size_t k = 0; k < workers; ++k) {
        std::vector<Outcome> slice = slices[k].get();
        for (size_t j = 0; j < slice.size(); ++j)
            printed.outcomes[k + j * workers] = std::move(slice[j]);
    }
    return printed;
}

QRectF bodyArea() { return printed::bodyAndFooter(platform::report::ReportTemplate{}).first; }

// Runs `job` for each body, several at a time, each in a thread of its own:
// the longest first, so that none is left to run alone at the end.
template <class Job> void severalAtATime(const std::vector<Body>& all, const Job& job)
{
    std::vector<size_t> order(all.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return all[a].html.size() > all[b].html.size(); });
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> done;
    for (int k = 0, threads = qBound(4, QThread::idealThreadCount(), 8); k < threads; ++k)
        done.push_back(std::async(std::launch::async, [&] {
            for (size_t n; (n = next++) < order.size();)
                job(order[n]);
        }));
    for (std::future<void>& d : done)
        d.get();
}

// What is wrong with a body's outcome: nothing when it printed every word of
// its text and nothing else, or was refused, where it may be, with a reason
// that names its template.
std::vector<std::string> faults(const Body& body, printed::BodyText text, const Outcome& outcome)
{
    const QString& name = outcome.name;
    switch (outcome.kind) {
    case Outcome::Printed: {
        if (body.outlandish)
            for (printed::Word& w : text.words)
                w.mayBreak = true;
        return printed::differences(text, printed::wordsOfPages(printed::pdfPages(outcome.pdf, bodyArea())));
    }
    case Outcome::Refused:
        if (!body.outlandish)
            return {"refused: " + outcome.detail.toStdString()};
        if (!outcome.detail.contains(name, Qt::CaseInsensitive))
            return {"refused for a reason that does not name its template " + name.toStdString() + ": " + outcome.detail.toStdString()};
        return {};
    default:
        return {outcome.detail.toStdString()};
    }
}

TEST(LayoutTime, EveryTablePrintsItsTextWithinItsBudgetOrIsRefused)
{
    const std::vector<Body> all = bodies();
    // Reading a body as the toolkit reads it takes seconds for the largest:
    // the texts are read while the workers print.
    std::vector<printed::BodyText> texts(all.size());
    std::future<void> reading = std::async(std::launch::async, [&] {
        severalAtATime(all, [&](size_t i) {
            texts[i] = printed::wordsOfHtml(all[i].html, bodyArea().width(), QFont(QStringLiteral("Sans Serif"), 10));
        });
    });
    const Printed printed = printInParallel(all, scaled(5, 1024 * 1024, 60000), 4);
    reading.get();
    std::vector<std::vector<std::string>> found(all.size());
    severalAtATime(all, [&](size_t i) { found[i] = faults(all[i], std::move(texts[i]), printed.outcomes[i]); });
    for (size_t i = 0; i < all.size(); ++i)
        if (!found[i].empty())
            ADD_FAILURE() << all[i].name << ": " << testing::PrintToString(found[i]) << "\n  its HTML: " << all[i].html.left(2000).toStdString()
                          << (all[i].html.size() > 2000 ? " …" : "");
}

// The watch itself: a worker that spins, waits, takes memory without end or
// dies on one body is caught on it, and the bodies after it are still printed.
TEST(LayoutTime, TheWatchNamesTheBodyThatHangsOrCrashes)
{
    QTemporaryDir dir;
    // The clock's limit well past the CPU's, so that a busy machine cannot
    // pass a spinning body off as one that waits.
    const Limits limits = scaled(1, 600 * 1024, 15000);
    const std::vector<Outcome> outcomes = printEach({{"plain", QStringLiteral("<p>a</p>")},
                                                     {"spins", QStringLiteral("<!--hang-->")},
                                                     {"after", QStringLiteral("<p>b</p>")},
                                                     {"waits", QStringLiteral("<!--sleep-->")},
                                                     {"takes memory", QStringLiteral("<!--hog-->")},
                                                     {"crashes", QStringLiteral("<!--crash-->")},
                                                     {"last", QStringLiteral("<p>c</p>")}},
                                                    dir, limits);
    ASSERT_EQ(outcomes.size(), 7u);
    EXPECT_EQ(outcomes[0].kind, Outcome::Printed);
    EXPECT_EQ(outcomes[1].kind, Outcome::OverCpu) << outcomes[1].detail.toStdString();
    EXPECT_EQ(outcomes[2].kind, Outcome::Printed);
    EXPECT_EQ(outcomes[3].kind, Outcome::Hung) << outcomes[3].detail.toStdString();
    EXPECT_EQ(outcomes[4].kind, Outcome::OverMemory) << outcomes[4].detail.toStdString();
    EXPECT_EQ(outcomes[5].kind, Outcome::Crashed);
    EXPECT_EQ(outcomes[6].kind, Outcome::Printed);
}

// A worker started by a process bigger than its limit, as the test is after
// many bodies, is held to its own peak.
TEST(LayoutTime, AWorkerIsHeldToItsOwnMemoryNotToThatOfTheProcessStartingIt)
{
    const Limits limits = scaled(5, 400 * 1024, 60000);
    const std::vector<char> held(size_t(limits.memoryKb + 100 * 1024) * 1024, 1);
    QTemporaryDir dir;
    const std::vector<Outcome> outcomes = printEach({{"plain", QStringLiteral("<p>a</p>")}}, dir, limits);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].kind, Outcome::Printed) << outcomes[0].detail.toStdString();
    EXPECT_EQ(held.back(), 1);
}

} // namespace
