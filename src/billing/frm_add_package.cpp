/*
 * Edits what a charge package is made of. The first tab lists the packages and picks one; the
 * second shows its lines in a grid, where a department code is validated first and then decides
 * which catalogue the item code is looked up in. Look-ups go through the session's shared search
 * objects, so each method sets the search options it needs and copies the record into the current
 * grid row straight after. Changes stay in the grid until SavePackage replaces the stored lines in
 * one transaction.
 */
#include "billing/frm_add_package.h"

#include "cashier/cls_revenue_code.h"
#include "platform/core/money.h"
#include "platform/db/error.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/msg_box.h"
#include "requests/cls_function.h"
#include "session/session.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace billing {

using namespace platform::ui;
using platform::Money;

namespace {

// Column numbers of grdInput. Column 0 is the narrow margin without a caption. The widths, the
// captions and the field table in LoadPackageItems follow the same order, so a moved column has to
// move in all of them.
constexpr int kDept = 1, kItem = 2, kDesc = 3, kCost = 4, kQty = 5, kAmount = 6, kLocation = 7, kInvCode = 8;

QString properCase(const QString& text)
{
    // Only the first character and those right after a space are raised, so "X-RAY FILM" becomes
    // "X-ray Film": the letter after the hyphen stays small.
    QString out = text.toLower();
    for (int i = 0; i < out.size(); ++i)
        if (i == 0 || out[i - 1] == QLatin1Char(' '))
            out[i] = out[i].toUpper();
    return out;
}

} // namespace

frmAddPackage::frmAddPackage(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAddPackage"));
    setWindowTitle(QStringLiteral("Add/Edit Package"));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(new QLabel(QStringLiteral("Cardiovascular Packages"), this));
    tabPackage = new QTabWidget(this);
    tabPackage->setObjectName(QStringLiteral("tabPackage"));
    outer->addWidget(tabPackage, 1);

    auto* list = new QWidget(tabPackage);
    auto* listLayout = new QVBoxLayout(list);
    auto* packages = new QGroupBox(QStringLiteral("List of Packages"), list);
    auto* packagesLayout = new QVBoxLayout(packages);
    grdPackages = new FlexGrid(packages);
    grdPackages->setObjectName(QStringLiteral("grdPackages"));
    grdPackages->setAccessibleName(QStringLiteral("List of Packages"));
    packagesLayout->addWidget(grdPackages);
    listLayout->addWidget(packages, 1);
    auto* code = new QHBoxLayout;
    txtPackageID = new QLineEdit(list);
    txtPackageID->setObjectName(QStringLiteral("txtPackageID"));
    cmdSearch = namedButton(list, "cmdSearch", QStringLiteral("..."));
    txtPackage = new QLineEdit(list);
    txtPackage->setObjectName(QStringLiteral("txtPackage"));
    code->addWidget(captionLabel(list, QStringLiteral(" Code "), txtPackageID));
    code->addWidget(txtPackageID);
    code->addWidget(cmdSearch);
    code->addWidget(txtPackage, 1);
    listLayout->addLayout(code);
    cmdAdd = namedButton(list, "cmdAdd", QStringLiteral("&Add"));
    cmdEdit = namedButton(list, "cmdEdit", QStringLiteral("&Edit"));
    listLayout->addLayout(buttonRow({cmdAdd, cmdEdit}));
    tabPackage->addTab(list, QStringLiteral("&List if Packages"));

    auto* edit = new QWidget(tabPackage);
    auto* editLayout = new QVBoxLayout(edit);
    auto* header = new QGridLayout;
    txtPCode = new QLineEdit(edit);
    txtPCode->setObjectName(QStringLiteral("txtPCode"));
    txtPDesc = new QLineEdit(edit);
    txtPDesc->setObjectName(QStringLiteral("txtPDesc"));
    txtPackageAmount = new QLineEdit(edit);
    txtPackageAmount->setObjectName(QStringLiteral("txtPackageAmount"));
    header->addWidget(captionLabel(edit, QStringLiteral(" Package Code "), txtPCode), 0, 0);
    header->addWidget(txtPCode, 0, 1);
    header->addWidget(txtPDesc, 0, 2);
    header->addWidget(captionLabel(edit, QStringLiteral(" Package Amount"), txtPackageAmount), 1, 0);
    header->addWidget(txtPackageAmount, 1, 1);
    header->setColumnStretch(2, 1);
    editLayout->addLayout(header);
    // The header boxes start read-only because LookUpPackage fills them from the catalogue;
    // ClearPackageHeader opens them for typing when a new package is begun.
    for (QLineEdit* box : {txtPCode, txtPDesc, txtPackageAmount})
        box->setReadOnly(true);
    auto* composition = new QGroupBox(QStringLiteral("Package Composition"), edit);
    auto* compositionLayout = new QVBoxLayout(composition);
    grdInput = new ChargeGrid(composition);
    grdInput->setObjectName(QStringLiteral("grdInput"));
    grdInput->setAccessibleName(QStringLiteral("Package Composition"));
    compositionLayout->addWidget(grdInput, 1);
    auto* total = new QHBoxLayout;
    txtGross = new QLineEdit(composition);
    txtGross->setObjectName(QStringLiteral("txtGross"));
    txtGross->setReadOnly(true);
    total->addStretch();
    total->addWidget(captionLabel(composition, QStringLiteral(" GRAND TOTAL : "), txtGross));
    total->addWidget(txtGross);
    compositionLayout->addLayout(total);
    editLayout->addWidget(composition, 1);
    cmdSave = namedButton(edit, "cmdSave", QStringLiteral("&Save"));
    cmdCancel = namedButton(edit, "cmdCancel", QStringLiteral("Cance&l"));
    cmdClear = namedButton(edit, "cmdClear", QStringLiteral("Clea&r"));
    editLayout->addLayout(buttonRow({cmdSave, cmdCancel, cmdClear}));
    tabPackage->addTab(edit, QStringLiteral("&Add/ Edit Package"));

    cmdClose = namedButton(this, "cmdClose", QStringLiteral("&Close"));
    outer->addLayout(buttonRow({cmdClose}));

    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    // A click only copies code and name into the boxes below the list. No composition is loaded
    // until Edit, the search button or a double click runs LookUpPackage on that code.
    connect(grdPackages, &FlexGrid::Click, this, [this] {
        txtPackage->setText(grdPackages->TextMatrix(grdPackages->Row(), 2));
        txtPackageID->setText(grdPackages->TextMatrix(grdPackages->Row(), 1));
    });
    // Shared by the double click and the Edit button. It works from the code box, not from the
    // grid row, so a code typed by hand is looked up in the same way as one copied by a click.
    const auto editPackage = [this] {
        guarded([this] { LookUpPackage(txtPackageID->text()); });
        tabPackage->setCurrentIndex(1);
        cmdAdd->setEnabled(false);
    };
    connect(grdPackages, &FlexGrid::DblClick, this, editPackage);
    connect(cmdEdit, &QPushButton::clicked, this, editPackage);
    connect(cmdSearch, &QPushButton::clicked, this, [this] { guarded([this] { LookUpPackage(txtPackageID->text()); }); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] {
        ClearPackageHeader();
        cmdAdd->setEnabled(false);
        cmdEdit->setEnabled(true);
    });
    connect(cmdSave, &QPushButton::clicked, this, [this] { SavePackage(); });
    connect(grdInput, &ChargeGrid::KeyPress, this, [this](int key) { guarded([this, key] { keyPressed(key); }); });
    connect(grdInput, &ChargeGrid::LookUp, this, [this] {
        // Look-ups raised in other columns are ignored. An emptied item cell means the item is
        // being withdrawn, so it goes to takeBackItem and no search is made.
        if (grdInput->Col() != kItem)
            return;
        if (grdInput->Text().trimmed().isEmpty())
            takeBackItem();
        else
            guarded([this] { LookUpExamItem(grdInput->Text()); });
        cmdSave->setEnabled(true);
    });
    resize(820, 560);
    // The listing needs the database and so runs inside guarded; the grid set-up after it does
    // not, and stands outside so that it does not depend on the listing.
    guarded([this] { LoadPackages(); });
    Initialize_TableInput();
}

// Two rows are the heading and one blank entry line, the smallest grid a user can type into.
void frmAddPackage::Initialize_TableInput() { ReInitialize_TableInput(2); }

// The row count includes the heading row, so a package of three items needs intRows = 4.
void frmAddPackage::ReInitialize_TableInput(int intRows)
{
    grdInput->setCols(9);
    grdInput->setRows(intRows);
    // Wide enough for the captions: "Dept Code" and "Item Code" do not fit in 900 twips.
    grdInput->setColWidths({100, 1100, 1100, 2500, 1000, 1000, 1000, 0, 0});
    static const char* captions[] = {"", "Dept Code", "Item Code", "Description", "Unit Cost", "Quantity", "Amount", "LocationID", "InvCode"};
    for (int c = 1; c < 9; ++c)
        grdInput->setTextMatrix(0, c, QString::fromLatin1(captions[c]));
    // The typed and numeric columns take the user's input. The locked ones are filled by code: the
    // description, location and inventory code by the look-ups, the amount from cost and quantity.
    // Location and inventory code have zero width but still carry data that keyPressed and
    // SavePackage read.
    grdInput->setColumnTyped(kDept);
    grdInput->setColumnTyped(kItem);
    grdInput->setColumnNumeric(kQty);
    grdInput->setColumnNumeric(kCost);
    for (int c : {kDesc, kLocation, kInvCode, kAmount})
        grdInput->LockColumn(c);
}

void frmAddPackage::LoadPackages()
{
    const auto rows = session::userConnection().call(QStringLiteral("CARDIO..spHrt_ListPackages"), {QStringLiteral("HK")});
    // Cutting the grid back to its fixed rows first means that an empty answer leaves an empty
    // list, not the rows of an earlier load.
    grdPackages->setRows(grdPackages->FixedRows());
    if (!rows.empty())
        grdPackages->setDataSource(rows);
    const int widths[] = {200, 1500, 4500, 1500};
    // The first four columns get a set width and any further column the procedure returns is
    // hidden with width 0, so extra fields do not show up in the list.
    for (int c = 0; c < grdPackages->Cols(); ++c)
        grdPackages->setColWidth(c, c < 4 ? widths[c] : 0);
}

void frmAddPackage::LookUpPackage(const QString& code)
{
    auto& search = *session::state().gCodeSearch;
    search.SearchMode = true;
    // The same section code that LoadPackages lists by, so the search and the list draw on the
    // same section; change both together.
    search.OtherSectionID = QStringLiteral("HK");
    // When nothing is chosen the method leaves at once, so the boxes and the composition grid keep
    // what they showed before.
    if (!search.SearchListing(code, hospital::clsTalvo::OtherRevenue))
        return;
    const auto& r = search.OtherRevenueRecord;
    // The code found replaces the one typed, and this has to happen before LoadPackageItems, which
    // reads its key from txtPackageID.
    txtPackageID->setText(r.ResultCode);
    txtPCode->setText(r.ResultCode);
    txtPackage->setText(r.OtherRevenue);
    txtPDesc->setText(r.OtherRevenue);
    txtPackageAmount->setText(requests::decimalText(r.RateA));
    LoadPackageItems();
}

void frmAddPackage::LoadPackageItems()
{
    const auto rows = session::userConnection().call(QStringLiteral("CARDIO..spHrt_ShowPackageList"), {txtPackageID->text().trimmed()});
    // A package without stored lines still gets a heading and one entry row, so items can be typed
    // in at once.
    if (rows.empty()) {
        Initialize_TableInput();
        return;
    }
    ReInitialize_TableInput(int(rows.size()) + 1);
    // Pairs each grid column with a result field by name, so the order in which the procedure
    // returns its fields does not matter. Data row 0 goes to grid row 1, below the heading.
    static const std::pair<int, const char16_t*> fields[] = {{kDept, u"RevenueId"}, {kItem, u"itemid"},  {kDesc, u"itemdesc"},
                                                            {kQty, u"quantity"},   {kCost, u"price"},   {kAmount, u"Amount"},
                                                            {kLocation, u"LocationID"}, {kInvCode, u"invcode"}};
    for (int r = 0; r < rows.size(); ++r)
        for (const auto& [col, field] : fields)
            grdInput->setTextMatrix(r + 1, col, rows[r].text(field));
    grdInput->setRow(grdInput->Rows() - 1);
    grdInput->setCol(kDept);
}

void frmAddPackage::ClearPackageHeader()
{
    for (QLineEdit* box : {txtPCode, txtPDesc, txtPackageAmount}) {
        box->setReadOnly(false);
        box->clear();
    }
    grdPackages->setRows(grdPackages->FixedRows());
    tabPackage->setCurrentIndex(1);
    txtPCode->setFocus();
}

void frmAddPackage::keyPressed(int keyAscii)
{
    // Only key code 13 completes a cell; for any other key neither the row nor the total is
    // touched.
    if (keyAscii != 13)
        return;
    const int row = grdInput->Row();
    switch (grdInput->Col()) {
    // The row's hidden location is tested first: a department with a location sells from stock,
    // whatever its code. Without one, HS goes to the exams, MD to the doctors and any other code
    // to the other revenues. ValidateDeptCode writes that location, so the department has to be
    // entered before the item.
    case kItem: {
        const QString location = grdInput->TextMatrix(row, kLocation).trimmed();
        const QString dept = grdInput->TextMatrix(row, kDept);
        if (!location.isEmpty())
            LookUpStockItem(grdInput->TextMatrix(row, kItem), location);
        else if (dept == QLatin1String("HS"))
            LookUpExamItem(grdInput->Text());
        else if (dept == QLatin1String("MD")) {
            LookUpDoctorItem();
            grdInput->setCol(kQty);
        } else
            LookUpOtherRevenueItem(grdInput->Text());
        // The check follows the look-up because the look-up may replace the typed text with the
        // full catalogue code, and only that code can be compared with the other rows.
        if (IsItemEntered(grdInput->TextMatrix(row, kItem), grdInput->TextMatrix(row, kDept))) {
            msgBox(QStringLiteral("You have already entered that item."), vbInformation, QStringLiteral("Message"));
            // The item code is blanked before takeBackItem runs, since that method deals with a
            // line whose code is already gone.
            grdInput->setTextMatrix(row, kItem, QString());
            takeBackItem();
            grdInput->setCol(kDept);
        }
        cmdSave->setEnabled(true);
        break;
    }
    case kDept:
        // A valid department changes no amount, so the method can return without working out the
        // total again.
        if (ValidateDeptCode(grdInput->Text()))
            return;
        break;
    case kCost:
    case kQty: {
        const int col = grdInput->Col();
        const Money quantity = Money::fromText(grdInput->TextMatrix(row, kQty));
        // A blank current cell counts as a zero cost, which makes the amount zero. Otherwise the
        // amount is cost times quantity: 150 at quantity 2 gives 300.
        const Money cost = grdInput->Text().trimmed().isEmpty() ? Money() : Money::fromText(grdInput->TextMatrix(row, kCost));
        grdInput->setTextMatrix(row, kAmount, cost.times(quantity).formatHash00());
        grdInput->setCol(col == kCost ? kCost : kQty);
        break;
    }
    default:
        break;
    }
    showGross();
}

void frmAddPackage::showGross()
{
    // The column total is a floating-point number, so it is cut to two decimals as text before it
    // becomes Money; a sum such as 0.30000000000000004 is read as 0.30. Row 0 is left out because
    // it holds the captions.
    txtGross->setText(Money::fromText(QString::number(grdInput->ColumnTotal(kAmount, 1, grdInput->Rows() - 1), 'f', 2)).format0_00());
}

void frmAddPackage::takeBackItem()
{
    // An item whose code went is no item: its line goes; the entry row keeps its
    // department and loses what the item's look-up wrote.
    const int row = grdInput->Row();
    if (!grdInput->TakeBackLine({kCost, kQty, kAmount})) {
        const QString dept = grdInput->TextMatrix(row, kDept).trimmed();
        guarded([&] {
            // The item look-up had overwritten the description with the item's name. Validating
            // the department again puts the department's own name back; with a blank or unknown
            // department there is no name to restore, so the cell is emptied.
            if (dept.isEmpty() || !ValidateDeptCode(dept))
                grdInput->setTextMatrix(row, kDesc, QString());
        });
    }
    showGross();
}

void frmAddPackage::catalogueMiss()
{
    // Closing the search without choosing is not an error, so the message appears only when the
    // code really was not found.
    if (!session::state().gCodeSearch->Cancelled)
        msgBox(QStringLiteral("Item Code does not exist."), vbOKOnly, QStringLiteral("Message"));
}

void frmAddPackage::LookUpExamItem(const QString& code)
{
    auto& search = *session::state().gCodeSearch;
    // The search object is shared by the whole session, so the mode is set before each search
    // instead of being taken over from the last user.
    search.SearchMode = true;
    if (!search.SearchListing(code, hospital::clsTalvo::HSExam))
        return catalogueMiss();
    const int row = grdInput->Row();
    grdInput->setTextMatrix(row, kItem, search.HSExamRecord.ResultCode);
    grdInput->setTextMatrix(row, kDesc, search.HSExamRecord.HSExam);
    // A found item starts at quantity 1, which is why the same rate can go into both cost and
    // amount; keyPressed multiplies again once either number is edited.
    grdInput->setTextMatrix(row, kQty, QStringLiteral("1"));
    grdInput->setTextMatrix(row, kCost, search.HSExamRecord.RateA.formatHash00());
    grdInput->setTextMatrix(row, kAmount, search.HSExamRecord.RateA.formatHash00());
}

void frmAddPackage::LookUpOtherRevenueItem(const QString& code)
{
    auto& search = *session::state().gCodeSearch;
    const int row = grdInput->Row();
    search.SearchMode = true;
    // LookUpPackage leaves its own section code in this shared field, so the row's department has
    // to be set here before searching, or the wrong section would be listed.
    search.OtherSectionID = grdInput->TextMatrix(row, kDept);
    if (!search.SearchListing(code, hospital::clsTalvo::OtherRevenue))
        return catalogueMiss();
    grdInput->setTextMatrix(row, kItem, search.OtherRevenueRecord.ResultCode);
    grdInput->setTextMatrix(row, kDesc, search.OtherRevenueRecord.OtherRevenue);
    grdInput->setTextMatrix(row, kQty, QStringLiteral("1"));
    grdInput->setTextMatrix(row, kCost, search.OtherRevenueRecord.RateA.formatHash00());
    grdInput->setTextMatrix(row, kAmount, search.OtherRevenueRecord.RateA.formatHash00());
}

void frmAddPackage::LookUpDoctorItem()
{
    auto& search = *session::state().gCodeSearch;
    search.SearchMode = true;
    // The search starts from an empty code, so whatever was typed in the item cell plays no part
    // in finding the doctor.
    if (!search.SearchListing(QString(), hospital::clsTalvo::Doctor))
        return catalogueMiss();
    const int row = grdInput->Row();
    const auto& d = search.DoctorRecord;
    grdInput->setTextMatrix(row, kItem, d.ResultCode);
    // The name is put together as "Last, First Middle". No cost or amount is written here, unlike
    // in the other look-ups, and the cursor goes to the cost column.
    grdInput->setTextMatrix(row, kDesc, d.LastName + QStringLiteral(", ") + d.FirstName + QLatin1Char(' ') + d.MiddleName);
    grdInput->setTextMatrix(row, kQty, QStringLiteral("1"));
    grdInput->setTextMatrix(row, kDept, grdInput->TextMatrix(row, kDept).trimmed());
    grdInput->setCol(kCost);
}

bool frmAddPackage::LookUpStockItem(const QString& code, const QString& location)
{
    auto& s = session::state();
    const int row = grdInput->Row();
    // The list takes its title from the row's description, which holds the department's name when
    // ValidateDeptCode was the last to write it.
    s.gDrugList->ListTitle = properCase(grdInput->TextMatrix(row, kDesc));
    s.gDrugList->DrugsORCSR = false;
    // A code made of digits only, such as 1024, is taken as the item number itself. An empty code
    // or one with any other character, such as "para", opens the drug list, and the choice made
    // there is used.
    bool numeric = !code.isEmpty();
    for (const QChar ch : code)
        numeric = numeric && ch.isDigit();
    const QString item = numeric ? code : s.gDrugList->ShowList(code, true, location);
    hospital::DrugRecord& drug = *s.gDrug->Drug;
    // SearchDrug works on the session's shared drug record, so the name and price below are this
    // item's only after it has returned true. On a miss the row stays as it was.
    if (!drug.SearchDrug(item, location)) {
        msgBox(QStringLiteral("Item not found on file."), vbInformation);
        return false;
    }
    grdInput->setTextMatrix(row, kItem, item);
    grdInput->setTextMatrix(row, kDesc, drug.DrugName);
    grdInput->setTextMatrix(row, kCost, drug.Invent.SellingPriceOut.format0_00());
    grdInput->setTextMatrix(row, kAmount, drug.Invent.SellingPriceOut.format0_00());
    grdInput->setTextMatrix(row, kQty, QStringLiteral("1"));
    return true;
}

// Another row holding the item under the same Dept Code; the row being
// entered is never compared with itself, so its own line is not lost.
bool frmAddPackage::IsItemEntered(const QString& itemCode, const QString& deptCode) const
{
    // Runs from below the heading to the row before the last. Both codes must match exactly, so
    // the same item code under another department is not a duplicate.
    for (int r = 1; r < grdInput->Rows() - 1; ++r)
        if (r != grdInput->Row() && grdInput->TextMatrix(r, kItem) == itemCode && grdInput->TextMatrix(r, kDept) == deptCode)
            return true;
    return false;
}

bool frmAddPackage::ValidateDeptCode(const QString& code)
{
    cashier::clsRevenueCode& revenue = cashier::revenueCode();
    // On an unknown code the row is left untouched. On success four cells are written together, so
    // that the name, inventory code and location belong to the same department; the location later
    // steers the item look-up.
    if (!revenue.ValidateRevenue(code))
        return false;
    const int row = grdInput->Row();
    grdInput->setTextMatrix(row, kDept, revenue.RevenueId());
    grdInput->setTextMatrix(row, kDesc, revenue.Revenue());
    grdInput->setTextMatrix(row, kInvCode, revenue.InventoryCode());
    grdInput->setTextMatrix(row, kLocation, revenue.LocationID());
    return true;
}

bool frmAddPackage::SavePackage()
{
    const QString package = txtPCode->text().trimmed();
    // A list saved under no code would be no package's, and any later blank save would replace it.
    if (package.isEmpty()) {
        msgBox(QStringLiteral("Pls. supply the package code."), vbInformation, QStringLiteral("Message"));
        txtPCode->setFocus();
        return false;
    }
    auto& c = session::userConnection();
    const QString user = session::state().gCurrentUser->EmployeeCode();
    try {
        // The deletion and the new lines share one transaction, because between them the package
        // has no complete list. The commit is reached only after every line has been sent; a
        // DbError leaves the block before it, and tx is destroyed before the message box opens.
        platform::db::Transaction tx(c);
        c.call(QStringLiteral("CARDIO..spHrt_DeletePackage"), {package});
        for (int r = 1; r < grdInput->Rows(); ++r) {
            const QString dept = grdInput->TextMatrix(r, kDept).trimmed();
            const QString item = grdInput->TextMatrix(r, kItem).trimmed();
            // Lines lacking a department or an item are passed over without a message, which lets
            // the blank entry row stay in the grid during a save.
            if (dept.isEmpty() || item.isEmpty())
                continue;
            c.call(QStringLiteral("CARDIO..spHrt_SavePackage"),
                   {package, grdInput->TextMatrix(r, kDept), grdInput->TextMatrix(r, kItem), grdInput->TextMatrix(r, kDesc),
                    Money::fromText(grdInput->TextMatrix(r, kQty)).toText(), Money::fromText(grdInput->TextMatrix(r, kCost)).toText(),
                    Money::fromText(grdInput->TextMatrix(r, kAmount)).toText(), grdInput->TextMatrix(r, kLocation),
                    grdInput->TextMatrix(r, kInvCode), user});
        }
        tx.commit();
    } catch (const platform::db::DbError& e) {
        msgBox(withReason(QStringLiteral("Data Not Successfully Saved."), e), vbCritical, QStringLiteral("Message"));
        return false;
    }
    msgBox(QStringLiteral("Package Successfully Saved."), vbInformation);
    return true;
}

} // namespace billing
