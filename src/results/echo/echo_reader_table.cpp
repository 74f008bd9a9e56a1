/*
 * Maps a reading cardiologist's code to one complete row: the edition, its page, writer and
 * reports. echoReaderRow gets the format number from the settings and builds the row, which then
 * answers by exam code through reportFor. The row only points to its page and writer, so both must
 * outlive it.
 */
#include "results/echo/echo_reader_table.h"

#include "results/echo/cardiosonogram_pages.h"
#include "results/echo/echo_reader_formats.h"
#include "server/exam_tables/exam_echo_cardiosonogram.h"

namespace results {

std::optional<EchoReport> EchoReaderRow::reportFor(const QString& examCode) const
{
    // The first match wins, and an empty examCode matches everything, so such an entry belongs
    // last.
    for (const EchoReport& report : reports)
        if (report.examCode.isEmpty() || report.examCode == examCode)
            return report;
    return std::nullopt;
}

std::optional<EchoReaderRow> echoReaderRow(const QString& readerCode)
{
    const QString echo = QStringLiteral("2-D ECHO");
    switch (echoReaderFormat(QStringLiteral("frmEchoCardiosonogram"), readerCode)) {
    case int(EchoEdition::MeasurementPage):
        return EchoReaderRow{EchoEdition::MeasurementPage,
                             &cardiosonogramPageLayout(),
                             QString(),
                             &server::exam::cardiosonogramWriter(),
                             {{QString(), QStringLiteral("EchoCardiography.rpt"), echo}}};
    case int(EchoEdition::TwoDimensional):
        return EchoReaderRow{EchoEdition::TwoDimensional,
                             &wallMotionPageLayout(),
                             QStringLiteral("2"),
                             &server::exam::cardiosonogramZunWriter(),
                             {{QStringLiteral("2"), QStringLiteral("2DEcho_Doppler.rpt"), echo},
                              {QStringLiteral("1"), QStringLiteral("2DEcho_Plain.rpt"), QStringLiteral("2-D ECHO-PLAIN")}}};
    // Format 0, for an unlisted code, ends here, as does any number other than 1 or 2.
    default:
        return std::nullopt;
    }
}

} // namespace results
