#pragma once
// The Echo Reader Table of the echo cardiosonogram: a reading cardiologist's
// code gives the edition of the result, and the edition its page, the exam
// for which it offers the Doppler page, its result procedure and its reports.
#include <QString>
#include <QVector>
#include <optional>

namespace server::exam {
struct Writer;
}

namespace results {

struct PageLayout;

enum class EchoEdition { MeasurementPage = 1, TwoDimensional = 2 };

struct EchoReport {
    QString examCode; // empty: any exam
    QString file, caption;
};

struct EchoReaderRow {
    EchoEdition edition;
    const PageLayout* page;  // what Next opens
    QString dopplerExamCode; // empty: no Doppler page
    const server::exam::Writer* writer;
    QVector<EchoReport> reports;

    // The Doppler page is offered for that exam code only.
    bool offersDopplerPage(const QString& examCode) const { return !dopplerExamCode.isEmpty() && examCode == dopplerExamCode; }
    // The report printed for the exam; nothing for an exam without one.
    std::optional<EchoReport> reportFor(const QString& examCode) const;
};

// The row of the reader's code as the settings list it, compared exactly
// (letter case included); nothing for any other code, the empty one included.
std::optional<EchoReaderRow> echoReaderRow(const QString& readerCode);

} // namespace results
