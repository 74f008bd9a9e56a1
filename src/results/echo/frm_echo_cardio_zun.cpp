/*
 * Keeps the one-page client edition's result through the cardiosonogram writer. The boxes and
 * study_ hold the values between load and save; a short-lived binding, set up by bindResult,
 * carries them each way. The request number selects the stored row on loading and is handed to the
 * writer on saving.
 */
#include "results/echo/frm_echo_cardio_zun.h"

#include "platform/ui/text_editor.h"
#include "results/framework/result_parts.h"
#include "results/echo/cardiosonogram_pages.h"
#include "results/echo/frm_echo_cardio_mosk.h"
#include "results/framework/study_binding.h"
#include "server/exam_tables/exam_echo_cardiosonogram.h"

#include <QPlainTextEdit>

namespace results {

frmEchoCardio_ZUN::frmEchoCardio_ZUN(QWidget* parent)
    : ClientEchoForm(QStringLiteral("frmEchoCardio_ZUN"), QStringLiteral("EchoCardiography.rpt"), parent),
      study_(server::exam::cardiosonogramMeasurementColumns())
{
}

// The header must be in place before the stored row is loaded over it. New requests, and those
// without a row, keep the header alone.
void frmEchoCardio_ZUN::Form_Load()
{
    loadClientHeader();
    if (!showRecord_)
        return;
    StudyBinding stored(server::exam::cardiosonogramWriter());
    bindResult(stored);
    const auto rows = stored.stored(requestNum_);
    if (!rows.empty())
        stored.load(rows.first());
}

void frmEchoCardio_ZUN::bindResult(StudyBinding& binding)
{
    // The request number goes as the box shows it.
    binding.bind(QStringLiteral("requestnum"), [this] { return QVariant(hospital->txtRequestNum->text()); }, {});
    binding.bind(QStringLiteral("ResultDate"), txtResultDate);
    binding.bind(QStringLiteral("Clinical"), txtClinical);
    // Bound directly to the editor, without the backtick exchange that the MOSK edition uses, so
    // apostrophes are left alone here.
    binding.bind(QStringLiteral("Interpretation"), txtInterpretation);
    study_.bind(binding);
}

void frmEchoCardio_ZUN::nextForm() { openCardiosonogramPage(cardiosonogramPageLayout(), study_, this); }

void frmEchoCardio_ZUN::writeExamRow(platform::db::Connection& c)
{
    StudyBinding binding(server::exam::cardiosonogramWriter());
    bindResult(binding);
    binding.save(c, hospital->txtRequestNum->text());
}

// Registers both client editions, the MOSK one included, so that file needs no install function of
// its own.
void installClientEchoForms()
{
    ResultForms::add(QStringLiteral("frmEchoCardio_ZUN"), [] { return std::make_unique<frmEchoCardio_ZUN>(); });
    ResultForms::add(QStringLiteral("frmEchoCardio_MOSK"), [] { return std::make_unique<frmEchoCardio_MOSK>(); });
}

} // namespace results
