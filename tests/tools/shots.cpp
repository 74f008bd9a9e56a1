// Pictures of each control as the windows set them up, for a person to look
// at: quellix_shots FOLDER writes one PNG per control into FOLDER (make shots).
#include "platform/agent/agent.h"
#include "platform/ui/charge_grid.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/grid_entry.h"
#include "platform/ui/masked_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_editor.h"
#include "platform/ui/toolbar_button.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QPainter>
#include <QTextCursor>
#include <cstdio>

using namespace platform::ui;

namespace {

// Set once by main before anything is drawn; save builds its paths from it, so it must be filled
// before the first picture.
QString g_folder;
// Raised by save and not lowered again. A picture that can't be written doesn't stop the later
// ones, but main still returns 1.
bool g_failed = false;

// Names must differ between calls, since a second save under the same name replaces the first PNG.
void save(QWidget& widget, const char* name)
{
    widget.show();
    // The program doesn't enter an event loop, so layout and paint events waiting after show() are
    // handled here, before the grab.
    QApplication::processEvents();
    const QString file = g_folder + "/" + name + ".png";
    if (widget.grab().save(file)) {
        std::printf("%s\n", qPrintable(file));
    } else {
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        g_failed = true;
    }
}

void grids()
{
    FlexGrid list;
    list.resize(520, 200);
    list.setDataSource(QStringList{"Hosp. #", "Last Name", "First Name", "Seen"},
                       {{"000123", "ABAD", "MARIA", "03/05/2024"},
                        {"000124", "BAUTISTA", "JOSE", "03/06/2024"},
                        {"000125", "CRUZ", "ANA", "03/07/2024"}});
    list.setColWidth(0, 200);
    list.setRow(2);
    list.setCol(1);
    list.setColSel(4);
    list.setRow(3);
    list.setCellForeColor(QColor(255, 0, 0));
    save(list, "flex_grid");

    FlexGrid doppler;
    doppler.resize(520, 200);
    doppler.setRows(6);
    doppler.setCols(5);
    const char* heads[] = {"", "Peak E", "Peak A", "E/A", "DT"};
    // Row 0 and column 0 hold the headings, so the 0.62 put at (2, 2) below reads as Tricuspid,
    // Peak A.
    for (int c = 0; c < 5; ++c)
        doppler.setTextMatrix(0, c, heads[c]);
    const char* rows[] = {"", "Mitral", "Tricuspid", "Aortic", "Pulmonic", "LVOT"};
    for (int r = 1; r < 6; ++r)
        doppler.setTextMatrix(r, 0, rows[r]);
    doppler.setColWidth(0, 1500);
    // Declared after the grid, so it is destroyed first, while the grid it points to still exists.
    GridCellEditor editor(&doppler);
    doppler.setTextMatrix(2, 2, "0.62");
    doppler.setCurrentCell(2, 2);
    save(doppler, "grid_cell_editor");

    ChargeGrid charges;
    charges.resize(760, 160);
    charges.setCols(9);
    charges.setRows(3);
    charges.setColWidths({400, 1000, 1000, 3000, 1500, 1000, 1000, 1000, 1000});
    const char* captions[] = {"Dept.ID", "Code", "Description", "Type", "Quantity", "Amt/Item", "Amount", "Revenue"};
    // Captions start at column 1, hence c - 1: column 1 takes "Dept.ID" and column 8 "Revenue".
    // Column 0 gets no caption.
    for (int c = 1; c <= 8; ++c)
        charges.setTextMatrix(0, c, captions[c - 1]);
    charges.setColumnList(1, "HS\r\nMD\r\n");
    charges.setColumnList(4, "STAT\r\nROUTINE\r\n");
    for (int c : {5, 6, 7})
        charges.setColumnNumeric(c);
    // Leaves Code (2) and Quantity (5) as the only captioned columns not locked. The charge is
    // written after this, so the picture depends on locks not stopping text set from code.
    for (int c : {3, 1, 4, 7, 8, 6})
        charges.LockColumn(c);
    const char* line[] = {"HS", "2DE01", "2D ECHO WITH DOPPLER", "ROUTINE", "1", "2500.00", "2500.00", "HS"};
    for (int c = 1; c <= 8; ++c)
        charges.setTextMatrix(1, c, line[c - 1]);
    // Headings, one charge and a row without text, whatever the row count became while the charge
    // was filled in.
    charges.setRows(3);
    save(charges, "charge_grid");

    GridEntry velocities;
    velocities.resize(560, 260);
    velocities.setRows(6);
    velocities.setCols(5);
    for (int c = 0; c < 5; ++c)
        velocities.setColWidth(c, c == 0 ? 2000 : 1300);
    // Column 0 is locked before its segment names are set, and row 2, "Segment 2", is locked
    // whole; the 120 goes in the unlocked cell for Segment 1, PSV R.
    velocities.setColLocked(0, true);
    velocities.setRowLocked(2, true);
    const char* cols[] = {"", "PSV R", "EDV R", "PSV L", "EDV L"};
    for (int c = 0; c < 5; ++c)
        velocities.setCellText(0, c, cols[c]);
    for (int r = 1; r < 6; ++r)
        velocities.setCellText(r, 0, QString("Segment %1").arg(r));
    velocities.setCellText(1, 1, "120");
    save(velocities, "grid_entry");
}

void otherControls()
{
    DatePicker picker;
    picker.setValue(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
    save(picker, "date_picker");
    // The same picker with its value taken away, saved under a second name so that both states are
    // kept.
    picker.setValue(QVariant());
    save(picker, "date_picker_empty");

    TextEditor editor;
    editor.resize(360, 120);
    editor.setText("Normal left ventricular size and function. ");
    // Adds to the insertion text already there instead of replacing it.
    editor.setInsertionText(editor.InsertionText() + "No pericardial effusion.");
    save(editor, "text_editor");

    RichTextBox rich;
    rich.resize(360, 120);
    rich.setTextRTF(R"({\rtf1\ansi\fs20 \b Impression:\b0  normal study\par \i Follow up\i0  in \ul 6 months\ulnone\par})");
    save(rich, "rich_text_box");

    TabControl tabs;
    tabs.resize(360, 140);
    for (const char* caption : {"Screen 1", "Screen 2", "Doppler"})
        tabs.addTab(new QWidget, caption);
    tabs.setTabEnabled(2, false);
    save(tabs, "tab_control");

    MaskedBox birth;
    birth.setEditMask("##/##/####");
    save(birth, "masked_box");

    QWidget bar;
    auto* layout = new QHBoxLayout(&bar);
    QPixmap picture(24, 24);
    // A new QPixmap has undefined contents, so it is cleared before the circle is drawn.
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the buttons.
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(40, 120, 200));
        p.drawEllipse(2, 2, 20, 20);
    }
    for (const char* caption : {"", "Coded"}) {
        auto* button = new ToolbarButton(&bar);
        button->setPicture(picture);
        button->setCaption(caption);
        layout->addWidget(button);
    }
    auto* blinking = new ToolbarButton(&bar);
    blinking->setPicture(picture);
    blinking->setToolTipText("Communication File");
    blinking->setBackColor(QColor(255, 255, 0));
    layout->addWidget(blinking);
    save(bar, "toolbar_button");
}

} // namespace

// The character through its announcement, one picture a step.
void agent()
{
    platform::agent::Agent agent;
    platform::agent::Character& merlin = *agent.Load(QStringLiteral("merlin"));
    merlin.Show();
    merlin.balloon().setStyle(1);
    merlin.Play(QStringLiteral("announce"));
    merlin.Speak(QStringLiteral("You have a discharge notice!"));
    merlin.Play(QStringLiteral("idle1_1"));
    // The names follow the order of Show, Play, Speak and Play above. Each picture is taken before
    // advance(), so "agent_show" is the state before the first advance; a new step needs its name
    // at the same place in this list.
    for (const char* name : {"agent_show", "agent_announce", "agent_speak", "agent_idle"}) {
        save(merlin, name);
        merlin.advance();
    }
}

int main(int argc, char** argv)
{
    // Must exist before any widget or pixmap. It also removes the options Qt knows, such as
    // -platform, from argc and argv, so the count checked next covers only the program's own
    // arguments.
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);
    // mkpath creates missing parents and also succeeds when the folder already exists.
    if (!QDir().mkpath(g_folder)) {
        std::fprintf(stderr, "could not make %s\n", argv[1]);
        return 1;
    }
    grids();
    otherControls();
    agent();
    // 1 means the folder or at least one picture could not be written; wrong usage returns 2.
    return g_failed ? 1 : 0;
}
