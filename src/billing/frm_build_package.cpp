/*
 * Maintains which exams belong to a result package. Pressing Enter in either code box runs a
 * catalogue search through the session's shared search object; the package code then loads the
 * member list, and the exam code moves on to the Add button. Add and Delete each write to the
 * database at once and read the list again, so Ok only closes the dialog and there is nothing left
 * to save.
 */
#include "billing/frm_build_package.h"

#include "platform/db/error.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/msg_box.h"
#include "session/session.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace billing {

using namespace platform::ui;

namespace {

// A pair of boxes: the code, and the name it finds, read-only.
QHBoxLayout* codeRow(QWidget* parent, QLineEdit*& code, const char* codeName, QLineEdit*& name, const char* nameName)
{
    auto* row = new QHBoxLayout;
    // Code and name are references to the caller's pointers, so the boxes made here become the
    // form's own members.
    code = new QLineEdit(parent);
    code->setObjectName(QLatin1String(codeName));
    name = new QLineEdit(parent);
    name->setObjectName(QLatin1String(nameName));
    name->setReadOnly(true);
    row->addWidget(captionLabel(parent, QStringLiteral("Code"), code));
    row->addWidget(code);
    row->addWidget(name, 1);
    return row;
}

} // namespace

frmBuildPackage::frmBuildPackage(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBuildPackage"));
    setWindowTitle(QStringLiteral("Result Cardio Package"));
    auto* outer = new QVBoxLayout(this);
    auto* package = new QGroupBox(QStringLiteral("Package Code"), this);
    package->setLayout(codeRow(package, txtCode, "txtCode", txtDescription, "txtDescription"));
    outer->addWidget(package);
    auto* member = new QGroupBox(this);
    auto* memberRow = codeRow(member, txtCode1, "txtCode1", txtDesc2, "txtDesc2");
    cmdAdd = namedButton(member, "cmdAdd", QStringLiteral("&Add"));
    memberRow->addWidget(cmdAdd);
    member->setLayout(memberRow);
    outer->addWidget(member);
    auto* items = new QGroupBox(QStringLiteral("Item List"), this);
    auto* itemsLayout = new QVBoxLayout(items);
    grdList = new FlexGrid(items);
    grdList->setObjectName(QStringLiteral("grdList"));
    grdList->setAccessibleName(QStringLiteral("Item List"));
    // Without fixed columns the package code is in column 0 and the exam code in column 1, which
    // is where the Delete handler reads them.
    grdList->setFixedCols(0);
    grdList->setCols(3);
    grdList->setRows(2);
    itemsLayout->addWidget(grdList);
    outer->addWidget(items, 1);
    cmdDelete = namedButton(this, "cmdDelete", QStringLiteral("&Delete"));
    cmdOk = namedButton(this, "cmdOk", QStringLiteral("&Ok"));
    outer->addLayout(buttonRow({cmdDelete, cmdOk}));
    setHeader();

    txtCode->installEventFilter(this);
    txtCode1->installEventFilter(this);
    connect(cmdAdd, &QPushButton::clicked, this, [this] {
        guarded([this] {
            // Type "0" adds the exam and "1", used by Delete, removes it. A database error is
            // reported inside the call, so the list is read again either way.
            AddRemove_Package(txtCode->text(), txtCode1->text(), QStringLiteral("0"));
            LoadPackageList(txtCode->text().trimmed());
        });
        txtCode1->clear();
        txtDesc2->clear();
        txtCode1->setFocus();
    });
    // The list is read again after a removal, so that it never shows an exam the package no longer has.
    connect(cmdDelete, &QPushButton::clicked, this, [this] {
        const int row = grdList->Row();
        // The package code is copied out of the grid first, because the reload that needs it also
        // rewrites the grid.
        const QString package = grdList->TextMatrix(row, 0);
        guarded([&] {
            AddRemove_Package(package, grdList->TextMatrix(row, 1), QStringLiteral("1"));
            LoadPackageList(package.trimmed());
        });
    });
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    resize(640, 420);
}

void frmBuildPackage::setHeader()
{
    // Bars separate the columns, "<" aligns each to the left, and the length of a caption sets its
    // width, so the 56 spaces make room for the description.
    grdList->setFormatString(QStringLiteral("<Package ID |<ExamID       |<Description") + QString(56, QLatin1Char(' ')));
}

bool frmBuildPackage::lookUpExam(QLineEdit* code, QLineEdit* name)
{
    auto& search = *session::state().gCodeSearch;
    search.SearchMode = true;
    // There are three outcomes: a match replaces the typed code and fills in the name, a code not
    // found empties both boxes and returns the focus, and a cancelled search leaves the typed text
    // alone.
    if (search.SearchListing(code->text(), hospital::clsTalvo::HSExam)) {
        code->setText(search.HSExamRecord.ResultCode);
        name->setText(search.HSExamRecord.HSExam);
        return true;
    }
    if (!search.Cancelled) {
        code->clear();
        name->clear();
        code->setFocus();
        msgBox(QStringLiteral("Item Code does not exist."), vbOKOnly, QStringLiteral("Message"));
    }
    return false;
}

bool frmBuildPackage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (watched == txtCode || watched == txtCode1)) {
            guarded([this, watched] {
                if (watched == txtCode) {
                    if (lookUpExam(txtCode, txtDescription)) {
                        LoadPackageList(txtCode->text().trimmed());
                        txtCode1->setFocus();
                    }
                } else if (lookUpExam(txtCode1, txtDesc2)) {
                    cmdAdd->setFocus();
                }
            });
            // Enter is consumed even when the look-up fails; passed on, it would reach QDialog,
            // which uses it to press a default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmBuildPackage::LoadPackageList(const QString& strPackageID)
{
    const auto rows = session::userConnection().call(QStringLiteral("Cardio..sp_Hrt_LoadPackageList"), {strPackageID});
    if (rows.empty()) {
        // An empty package still shows the heading and one blank row. The captions are set again
        // below for both branches, since Clear and a new data source can each replace them.
        grdList->setRows(2);
        grdList->Clear();
    } else {
        grdList->setDataSource(rows);
    }
    setHeader();
    grdList->setColAlignment(2, flexAlignLeftCenter);
}

void frmBuildPackage::AddRemove_Package(const QString& strPackageID, const QString& strExamID, const QString& strType)
{
    try {
        // The type is sent as a number. Text that is not a number turns into 0, which is the value
        // for adding.
        session::userConnection().call(QStringLiteral("Cardio..sp_Hrt_BuildPackageExams"), {strPackageID, strExamID, strType.toInt()});
    } catch (const platform::db::DbError& e) {
        // The error ends here and callers get no result, so they have to read the list again to
        // learn what is stored.
        msgBox(e.description(), vbOKOnly, QStringLiteral("Message"));
    }
}

} // namespace billing
