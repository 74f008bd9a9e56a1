/*
 * Adds the previous exam and the tape number to the client echo form and keeps its result in the
 * MOSK table. Loading and saving each build their own StudyBinding, but both set it up through
 * bindResult, so one list of columns serves both directions. The measurements stay in study_ for
 * the life of the form: a load fills it, the page works on it and the save reads it.
 */
#include "results/echo/frm_echo_cardio_mosk.h"

#include "platform/ui/form_layout.h"
#include "platform/ui/text_editor.h"
#include "results/echo/mosk_page.h"
#include "results/framework/result_parts.h"
#include "results/framework/study_binding.h"
#include "server/exam_tables/exam_echo_mosk.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace results {

frmEchoCardio_MOSK::frmEchoCardio_MOSK(QWidget* parent)
    : ClientEchoForm(QStringLiteral("frmEchoCardio_MOSK"), QStringLiteral("2DEcho_Doppler_MOSK.rpt"), parent),
      study_(server::exam::echoMoskStudyColumns())
{
    txtPrevious = platform::ui::labelledBox(details_, detailsGrid_, firstFreeRow, 1, "txtPrevious", QStringLiteral("Previous Exam"));
    txtTapeNum = platform::ui::labelledBox(details_, detailsGrid_, firstFreeRow, 3, "txtTapeNum", QStringLiteral("Tape No."));
    // Enter still looks the attending doctor up.
    txtDoctor->setReadOnly(true);
    setTabOrder(txtPrevious, txtTapeNum);
    limitToColumns(server::exam::echoMoskWriter().table->name, {{txtPrevious, QStringLiteral("Previous")}, {txtTapeNum, QStringLiteral("TapeNum")}});
    // The client's colours: light cyan captions on blue, boxes on the tooltip colour.
    setStyleSheet(QStringLiteral("QDialog, QGroupBox { background: rgb(62,118,210); }"
                                 "QLabel, QGroupBox { color: rgb(192,255,255); }"
                                 "QLineEdit, QPlainTextEdit, QTextEdit { background: palette(tooltip-base); color: palette(tooltip-text); }"));
}

// The header comes first and the stored row is laid over it. A new request stops after the header,
// and so does one whose row is not found.
void frmEchoCardio_MOSK::Form_Load()
{
    loadClientHeader();
    if (!showRecord_)
        return;
    StudyBinding stored(server::exam::echoMoskWriter());
    bindResult(stored);
    const auto rows = stored.stored(requestNum_);
    if (!rows.empty())
        stored.load(rows.first());
}

// Connects the columns to live widgets, so the binding must not outlive the form. The request
// number has a getter but no setter.
void frmEchoCardio_MOSK::bindResult(StudyBinding& binding)
{
    // The request number goes as the box shows it.
    binding.bind(QStringLiteral("requestnum"), [this] { return QVariant(hospital->txtRequestNum->text()); }, {});
    binding.bind(QStringLiteral("ResultDate"), txtResultDate);
    binding.bind(QStringLiteral("TapeNum"), txtTapeNum);
    binding.bind(QStringLiteral("Previous"), txtPrevious);
    binding.bind(QStringLiteral("Clinical"), txtClinical);
    // Turns apostrophes into backticks on the way in, so a stored "patient's" is shown as
    // "patient`s"; the adult form's load does the reverse.
    binding.bind(
        QStringLiteral("Interpretation"), [this] { return QVariant(txtInterpretation->Text()); },
        [this](const QVariant& v) { txtInterpretation->setText(v.toString().replace(QLatin1Char('\''), QLatin1Char('`'))); },
        Transform::Backtick);
    study_.bind(binding);
}

void frmEchoCardio_MOSK::nextForm() { openMoskPage(study_, this); }

// A fresh binding is enough here, because the values are held by the widgets and study_ and not by
// the binding used for the load.
void frmEchoCardio_MOSK::writeExamRow(platform::db::Connection& c)
{
    StudyBinding binding(server::exam::echoMoskWriter());
    bindResult(binding);
    binding.save(c, hospital->txtRequestNum->text());
}

} // namespace results
