/*
 * Runs a screen on which one employee at a time is added, changed or deleted. The bottom buttons
 * pick the mode; editing and deleting first pass through a chooser panel whose OK loads the stored
 * entry, keeps its ID and a copy of it, and fills the boxes. The mode's own button then hands the
 * work to the store functions, after validation when adding or changing. m_mode,
 * m_editingEmployeeId and m_loadedEntry carry the state between these steps, and
 * resetEmployeeScreen clears all three together. Database failures arrive as exceptions and end as
 * dialogs here.
 */
#include "staff/frmemployee.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/services.h"
#include "data/audit.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "staff/employeevalidation.h"
#include "ui/dialogs.h"
#include "ui/focuscolors.h"
#include "ui/keys.h"
#include "ui/typinglimit.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    // Texts::tr looks texts up under the context "frmemployee", all lower case, while the widget's
    // own tr uses "frmEmployee". Moving a text from one to the other changes the context under
    // which its translation is found.
    Q_DECLARE_TR_FUNCTIONS(frmemployee)
};

using namespace EmpInfo;

// One row of the personal frame. The label is the untranslated source text, since a constexpr
// table cannot call tr; buildPersonalFrame translates it when it makes the label.
struct PersonalBox
{
    const char* label;
    int maxLength; // 0: no limit
};

// The position decides the box: entry 0 becomes box 1 and the Pay Rate at entry 16 becomes box 17.
// The order must therefore agree with the EmpInfo constants used as indexes elsewhere. An entry
// short would still compile and leave a null label at the end.
constexpr PersonalBox kPersonalBoxes[kCount] = {
    {QT_TRANSLATE_NOOP("frmEmployee", "Employee ID"), 5},
    {QT_TRANSLATE_NOOP("frmEmployee", "First Name"), 20},
    {QT_TRANSLATE_NOOP("frmEmployee", "Middle Initial"), 1},
    {QT_TRANSLATE_NOOP("frmEmployee", "Last Name"), 25},
    {QT_TRANSLATE_NOOP("frmEmployee", "Street or Box Address"), 25},
    {QT_TRANSLATE_NOOP("frmEmployee", "Street or Box Address2"), 25},
    {QT_TRANSLATE_NOOP("frmEmployee", "City"), 20},
    {QT_TRANSLATE_NOOP("frmEmployee", "State"), 15},
    {QT_TRANSLATE_NOOP("frmEmployee", "Zip"), 12},
    {QT_TRANSLATE_NOOP("frmEmployee", "Primary Phone"), 10},
    {QT_TRANSLATE_NOOP("frmEmployee", "Secondary Phone"), 10},
    {QT_TRANSLATE_NOOP("frmEmployee", "Gender"), 1},
    {QT_TRANSLATE_NOOP("frmEmployee", "Date of Birth"), 10},
    {QT_TRANSLATE_NOOP("frmEmployee", "Date of Hire"), 10},
    {QT_TRANSLATE_NOOP("frmEmployee", "Date of Termination"), 10},
    {QT_TRANSLATE_NOOP("frmEmployee", "Social Security Number"), 9},
    {QT_TRANSLATE_NOOP("frmEmployee", "Pay Rate"), 0},
    {QT_TRANSLATE_NOOP("frmEmployee", "Date of Last Raise"), 10},
};

// A function rather than a constant, so the translation is looked up at each call and not while
// static objects are being set up.
QString kDatabaseErrorTitle()
{
    return Texts::tr("Database Error");
}
QString kInvalidChosenId()
{
    return Texts::tr("Please enter a valid Employee ID.");
}

// Read from the application's palette at each call, so a colour scheme changed while the program
// runs is picked up the next time a box is coloured.
QColor buttonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

void setBoxColor(QCheckBox* box, const QColor& color)
{
    QPalette palette = box->palette();
    // Without a colour group this sets the background for all groups, the disabled one included.
    // The text colour below is set for the active and inactive groups alone, so a disabled box
    // keeps the greyed caption of its palette.
    palette.setColor(QPalette::Window, color);
    // The caption reads on the green as on the button face, whatever the desktop's palette.
    palette.setColor(QPalette::Active, QPalette::WindowText, readableTextOn(color));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, readableTextOn(color));
    box->setPalette(palette);
}

// A rights check box is light green while it has the focus and button-face otherwise.
class CheckBoxColors : public QObject
{
public:
    // The box is the parent, so the filter lives exactly as long as the box it colours and the
    // caller need not keep the pointer.
    explicit CheckBoxColors(QCheckBox* box)
        : QObject(box)
    {
        // Without this a check box leaves its background to the parent, and the Window colour set
        // in its palette would not be painted.
        box->setAutoFillBackground(true);
        setBoxColor(box, buttonFace());
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            setBoxColor(static_cast<QCheckBox*>(watched), kFocusGreen);
        else if (event->type() == QEvent::FocusOut)
            setBoxColor(static_cast<QCheckBox*>(watched), buttonFace());
        // The event is only watched. Returning true would keep the focus change from the box
        // itself.
        return false;
    }
};

// The legend's boxes show a state and can never be changed.
QCheckBox* legendBox(const QString& caption, bool ticked, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setChecked(ticked);
    // Refusing the focus shuts out the keyboard and passing mouse events through shuts out clicks.
    // Disabling the box would do both but would also grey it, and the legend should look like a
    // live box.
    box->setFocusPolicy(Qt::NoFocus);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    return box;
}

} // namespace

frmEmployee::frmEmployee(Services& services, QWidget* owner)
    : QWidget(owner, Qt::Window)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmEmployee"));
    setWindowTitle(tr("Employee Management"));
    buildControls();
    // Has to follow buildControls, because the reset touches nearly every control made there. The
    // employee list is not read here but on the first show.
    resetEmployeeScreen();
}

void frmEmployee::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    auto* upper = new QHBoxLayout;
    upper->addWidget(buildPersonalFrame(), 3);

    auto* right = new QVBoxLayout;
    right->addWidget(buildSecurityFrame());
    // The three action buttons start without a parent; actionRectangle places each in its coloured
    // frame, which then owns it.
    m_cmdAdd = new QPushButton(tr("A&dd"));
    m_cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    m_cmdApply = new QPushButton(tr("A&pply Changes"));
    m_cmdApply->setObjectName(QStringLiteral("cmdApply"));
    m_cmdDelete = new QPushButton(tr("&Delete"));
    m_cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    const QColor green(0, 192, 0);
    const QColor brightGreen(0, 255, 0);
    m_shpAdd = actionRectangle(m_cmdAdd, green, brightGreen);
    m_shpAdd->setObjectName(QStringLiteral("shpAdd"));
    m_shpApply = actionRectangle(m_cmdApply, green, brightGreen);
    m_shpApply->setObjectName(QStringLiteral("shpApply"));
    m_shpDelete = actionRectangle(m_cmdDelete, QColor(192, 0, 0), QColor(255, 0, 0));
    m_shpDelete->setObjectName(QStringLiteral("shpDelete"));
    right->addWidget(m_shpAdd);
    right->addWidget(m_shpApply);
    right->addWidget(m_shpDelete);
    right->addStretch(1);
    upper->addLayout(right, 2);
    outer->addLayout(upper, 1);

    auto* bottom = new QHBoxLayout;
    // Makes one button of the bottom row, in the order of the calls. The captions are marked with
    // QT_TR_NOOP at the calls because tr(caption) with a variable gives the translation tools no
    // text to collect.
    auto button = [&](const char* name, const char* caption) {
        auto* b = new QPushButton(tr(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        bottom->addWidget(b);
        return b;
    };
    m_cmdClose = button("cmdClose", QT_TR_NOOP("&Close"));
    m_cmdAddNew = button("cmdAddNewEmployee", QT_TR_NOOP("&Add New Employee"));
    m_cmdDeleteEmployee = button("cmdDeleteEmployee", QT_TR_NOOP("&Delete Employee"));
    m_cmdEditEmployee = button("cmdEditEmployee", QT_TR_NOOP("&Edit Employee"));
    outer->addLayout(bottom);

    connect(m_cmdClose, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_cmdAddNew, &QPushButton::clicked, this, &frmEmployee::onAddNewEmployee);
    connect(m_cmdEditEmployee, &QPushButton::clicked, this, &frmEmployee::onEditEmployee);
    connect(m_cmdDeleteEmployee, &QPushButton::clicked, this, &frmEmployee::onDeleteEmployee);
    connect(m_cmdAdd, &QPushButton::clicked, this, &frmEmployee::onAdd);
    connect(m_cmdApply, &QPushButton::clicked, this, &frmEmployee::onApplyChanges);
    connect(m_cmdDelete, &QPushButton::clicked, this, &frmEmployee::onDelete);

    buildChooser();
}

QWidget* frmEmployee::buildPersonalFrame()
{
    auto* frame = new QGroupBox(tr("Employee's Personal Information"), this);
    frame->setObjectName(QStringLiteral("fraPersonal"));
    auto* grid = new QGridLayout(frame);
    // Boxes count from 1, table entries and grid rows from 0: box 1 takes entry 0 and row 0, box
    // 18 takes entry 17 and row 17.
    for (int i = 1; i <= kCount; ++i) {
        const PersonalBox& box = kPersonalBoxes[i - 1];
        auto* label = new QLabel(tr(box.label), frame);
        label->setObjectName(indexedName(QStringLiteral("lblEmpInfo"), i));
        auto* field = m_txtEmpInfo.add(i, new QLineEdit(frame));
        if (box.maxLength > 0)
            setTypingLimit(field, box.maxLength);
        if (i == PayRate)
            field->setAlignment(Qt::AlignRight);
        label->setBuddy(field);
        installFocusColors(field);
        // This sends the box's key presses to eventFilter, which finds the box's number through
        // m_txtEmpInfo and steers the focus from there.
        field->installEventFilter(this);
        grid->addWidget(label, i - 1, 0);
        grid->addWidget(field, i - 1, 1);
    }
    return frame;
}

QWidget* frmEmployee::buildSecurityFrame()
{
    auto* frame = new QGroupBox(tr("Employee's Security Information"), this);
    frame->setObjectName(QStringLiteral("fraSecurity"));
    auto* column = new QVBoxLayout(frame);
    for (int box = 1; box <= kRightCount; ++box) {
        // The captions come from rightCaption and are translated under the context
        // "employeefields", not this class's own. Box numbers start at 1 here too, while the
        // rights array of an entry starts at 0.
        auto* check = m_chkSecurity.add(box, new QCheckBox(
            QCoreApplication::translate("employeefields", rightCaption(box).toUtf8().constData()),
            frame));
        new CheckBoxColors(check);
        check->installEventFilter(this);
        column->addWidget(check);
    }

    auto* legend = new QHBoxLayout;
    QCheckBox* yes = legendBox(tr("= Yes"), true, frame);
    yes->setObjectName(QStringLiteral("chkLegendYes"));
    QCheckBox* no = legendBox(tr("= No"), false, frame);
    no->setObjectName(QStringLiteral("chkLegendNo"));
    legend->addWidget(yes);
    legend->addWidget(no);
    legend->addStretch(1);
    column->addLayout(legend);

    auto* passwordLabel = new QLabel(tr("Password"), frame);
    passwordLabel->setObjectName(QStringLiteral("lblPassword"));
    m_txtPassword = new QLineEdit(frame);
    m_txtPassword->setObjectName(QStringLiteral("txtPassword"));
    m_txtPassword->setEchoMode(QLineEdit::Password);
    // The property takes the Unicode number of the masking character, 42 being the asterisk, in
    // place of the mask the desktop's style would choose.
    m_txtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    installFocusColors(m_txtPassword);
    m_txtPassword->installEventFilter(this);
    passwordLabel->setBuddy(m_txtPassword);
    column->addWidget(passwordLabel);
    column->addWidget(m_txtPassword);
    return frame;
}

// Puts a button into a filled frame with a coloured edge. A plain QFrame box draws its lines in
// the WindowText colour and, with autofill on, its background in Window, so the border and the
// fill go into those two roles.
QFrame* frmEmployee::actionRectangle(QPushButton* button, const QColor& fill,
                                     const QColor& border)
{
    auto* rectangle = new QFrame(this);
    rectangle->setAutoFillBackground(true);
    rectangle->setFrameShape(QFrame::Box);
    rectangle->setLineWidth(2);
    QPalette palette = rectangle->palette();
    palette.setColor(QPalette::Window, fill);
    palette.setColor(QPalette::WindowText, border);
    rectangle->setPalette(palette);
    auto* layout = new QVBoxLayout(rectangle);
    layout->setContentsMargins(6, 6, 6, 6);
    button->setParent(rectangle);
    button->setPalette(QApplication::palette());
    layout->addWidget(button);
    return rectangle;
}

// Builds the panel that asks for an employee ID. It is a child of the screen but in none of its
// layouts, so it can float over the other controls; its size is fixed here and its position comes
// from centreChooser.
void frmEmployee::buildChooser()
{
    m_picChooseEmployee = new QFrame(this);
    m_picChooseEmployee->setObjectName(QStringLiteral("picChooseEmployee"));
    m_picChooseEmployee->setFrameShape(QFrame::Panel);
    m_picChooseEmployee->setFrameShadow(QFrame::Raised);
    m_picChooseEmployee->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(m_picChooseEmployee);

    m_lblWhatEmployee = new QLabel(m_picChooseEmployee);
    m_lblWhatEmployee->setObjectName(QStringLiteral("lblWhatEmployee"));
    QFont bold = m_lblWhatEmployee->font();
    bold.setBold(true);
    m_lblWhatEmployee->setFont(bold);
    layout->addWidget(m_lblWhatEmployee);

    auto* entry = new QHBoxLayout;
    auto* prompt = new QLabel(tr("Enter employee ID:"), m_picChooseEmployee);
    prompt->setObjectName(QStringLiteral("lblEnterEmployeeId"));
    m_txtEmployeeToGet = new QLineEdit(m_picChooseEmployee);
    m_txtEmployeeToGet->setObjectName(QStringLiteral("txtEmployeeToGet"));
    m_txtEmployeeToGet->installEventFilter(this);
    prompt->setBuddy(m_txtEmployeeToGet);
    entry->addWidget(prompt);
    entry->addWidget(m_txtEmployeeToGet);
    layout->addLayout(entry);

    auto* buttons = new QHBoxLayout;
    m_cmdOK = new QPushButton(tr("&OK"), m_picChooseEmployee);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdCancel = new QPushButton(tr("Ca&ncel"), m_picChooseEmployee);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdCancel);
    layout->addLayout(buttons);

    m_lstEmployee = new QListWidget(m_picChooseEmployee);
    m_lstEmployee->setObjectName(QStringLiteral("lstEmployee"));
    // The list is there to be read. Clicking a line picks nothing; the ID has to be typed into the
    // box above.
    m_lstEmployee->setSelectionMode(QAbstractItemView::NoSelection);
    m_lstEmployee->setFont(QFont(QStringLiteral("Monospace")));
    layout->addWidget(m_lstEmployee);

    connect(m_cmdOK, &QPushButton::clicked, this, &frmEmployee::onChooserOk);
    // Cancelling goes through the full reset, so the mode chosen before the panel opened ends with
    // it and the bottom buttons work again.
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmEmployee::resetEmployeeScreen);
    m_picChooseEmployee->resize(360, 300);
    m_picChooseEmployee->hide();
}

// In a window of 1000 by 700 the panel of 360 by 300 goes to x = (1000 - 360) / 2 = 320 and y =
// (700 - 300) / 2 = 200. If the window is narrower than the panel, x turns negative and the panel
// overhangs both sides.
void frmEmployee::centreChooser()
{
    m_picChooseEmployee->move((width() - m_picChooseEmployee->width()) / 2,
                              (height() - m_picChooseEmployee->height()) / 2);
}

void frmEmployee::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The list is read and the screen reset on the first show alone. A later show must not reset,
    // or an edit left open when the screen was hidden would be lost.
    if (m_opened)
        return;
    m_opened = true;
    centreChooser();
    populateEmployeeList();
    resetEmployeeScreen();
}

void frmEmployee::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // No layout manages the panel, so it has to be moved by hand whenever the screen changes size.
    centreChooser();
}

void frmEmployee::populateEmployeeList()
{
    // Cleared before the read, so after a database error the list is empty rather than showing
    // lines that may no longer hold.
    m_lstEmployee->clear();
    try {
        m_lstEmployee->addItems(employeeListLines(m_services.db));
    } catch (const DbError& e) {
        showDatabaseError(e.text());
    }
}

// Brings the screen back to idle from any mode: boxes emptied, whitened and disabled, the chooser
// hidden, the chosen employee forgotten. Nothing is asked and nothing is stored; where typed input
// might be lost, confirmStopEditing asks first.
void frmEmployee::resetEmployeeScreen()
{
    m_mode = Mode::Idle;
    enterModeButtons(Mode::Idle);
    // enterModeButtons has already enabled three of these; it does not touch Close, which is
    // covered here.
    for (QPushButton* b : {m_cmdClose, m_cmdAddNew, m_cmdDeleteEmployee, m_cmdEditEmployee})
        b->setEnabled(true);

    setFieldText(m_txtPassword, QString());
    setFieldBackground(m_txtPassword, kWhite);
    m_txtPassword->setEnabled(false);
    for (QLineEdit* field : m_txtEmpInfo) {
        setFieldText(field, QString());
        setFieldBackground(field, kWhite);
        field->setEnabled(false);
    }
    for (QCheckBox* box : m_chkSecurity) {
        box->setChecked(false);
        // The colour is put back directly, so the result does not hang on a focus-out event
        // reaching the box that was last in use.
        setBoxColor(box, buttonFace());
        box->setEnabled(false);
    }
    m_txtEmployeeToGet->clear();
    m_picChooseEmployee->hide();
    // An empty ID is what makes onApplyChanges and onDelete do nothing until an employee has been
    // chosen again.
    m_editingEmployeeId.clear();
    m_loadedEntry.reset();
    // Works because the button was enabled further up; a disabled widget does not take the focus.
    m_cmdAddNew->setFocus();
}

// Reached by Escape in the personal, rights and password boxes. If the question is cancelled,
// mode, boxes and focus stay as they are.
void frmEmployee::confirmStopEditing()
{
    if (m_services.dialogs.askOkCancel(this,
                                       Texts::tr("Stop editing now?\n"
                                                 "(All information will be lost)"),
                                       tr("Stop Editing?"))) {
        resetEmployeeScreen();
    }
}

// Shows the frame and button of the given mode and hides the other two; Idle hides all three. The
// buttons that start a mode work only in Idle, so one mode cannot be entered from another without
// a reset. m_mode is not set here: callers set it themselves.
void frmEmployee::enterModeButtons(Mode mode)
{
    m_shpAdd->setVisible(mode == Mode::Adding);
    m_cmdAdd->setVisible(mode == Mode::Adding);
    m_shpApply->setVisible(mode == Mode::Editing);
    m_cmdApply->setVisible(mode == Mode::Editing);
    m_shpDelete->setVisible(mode == Mode::Deleting);
    m_cmdDelete->setVisible(mode == Mode::Deleting);
    const bool idle = mode == Mode::Idle;
    m_cmdAddNew->setEnabled(idle);
    m_cmdDeleteEmployee->setEnabled(idle);
    m_cmdEditEmployee->setEnabled(idle);
}

// Leaves the password box out. It is enabled by the add and edit handlers and disabled by the
// reset.
void frmEmployee::setEntryEnabled(bool enabled)
{
    for (QLineEdit* field : m_txtEmpInfo)
        field->setEnabled(enabled);
    for (QCheckBox* box : m_chkSecurity)
        box->setEnabled(enabled);
}

// Clears nothing, since the button works only in Idle and the reset has left the boxes empty. The
// boxes are enabled before the focus is set, as a disabled one would not take it.
void frmEmployee::onAddNewEmployee()
{
    m_mode = Mode::Adding;
    enterModeButtons(Mode::Adding);
    m_txtPassword->setEnabled(true);
    setEntryEnabled(true);
    m_txtEmpInfo[Id]->setFocus();
}

// Only the password box is enabled at this point; the other boxes wait until onChooserOk has found
// the employee.
void frmEmployee::onEditEmployee()
{
    m_mode = Mode::Editing;
    enterModeButtons(Mode::Editing);
    m_txtPassword->setEnabled(true);
    openChooser(tr("What employee do you want to edit?"));
}

// No entry box is enabled in this mode, so the employee is shown for reading and cannot be altered
// before the deletion.
void frmEmployee::onDeleteEmployee()
{
    m_mode = Mode::Deleting;
    enterModeButtons(Mode::Deleting);
    openChooser(tr("What employee do you want to Delete?"));
}

// Setting the heading also removes a refusal left from an earlier use of the panel. raise puts the
// panel above its sibling widgets, and the focus goes in once it is shown.
void frmEmployee::openChooser(const QString& heading)
{
    m_lblWhatEmployee->setText(heading);
    m_txtEmployeeToGet->clear();
    centreChooser();
    m_picChooseEmployee->show();
    m_picChooseEmployee->raise();
    m_txtEmployeeToGet->setFocus();
}

void frmEmployee::refuseChosenId()
{
    m_lblWhatEmployee->setText(kInvalidChosenId());
    m_txtEmployeeToGet->setFocus();
    const int typed = static_cast<int>(m_txtEmployeeToGet->text().size());
    // Selects what was typed, up to ten characters, so the next key replaces it: 5 typed
    // characters give a selection of 5, while 14 give 10.
    m_txtEmployeeToGet->setSelection(0, std::min(10, typed));
}

// Loads the employee whose ID was typed. An empty box, an unknown ID or a database error leaves
// the panel open and the mode unchanged, so another try is possible. On success the ID, the copy
// and the boxes are set before the panel goes away.
void frmEmployee::onChooserOk()
{
    if (m_txtEmployeeToGet->text().isEmpty()) {
        m_lblWhatEmployee->setText(kInvalidChosenId());
        return;
    }
    std::optional<EmployeeEntry> entry;
    try {
        entry = loadEmployee(m_services.db, m_txtEmployeeToGet->text());
    } catch (const DbError& e) {
        showDatabaseError(e.text());
        return;
    }
    if (!entry) {
        refuseChosenId();
        return;
    }
    // This is the key under which the employee is later changed or deleted. It is kept apart from
    // the ID box, which may be edited: with 104 chosen and 205 typed over it, the record addressed
    // is still 104.
    m_editingEmployeeId = m_txtEmployeeToGet->text().trimmed();
    m_loadedEntry = entry;
    showEntry(*entry);
    m_picChooseEmployee->hide();
    if (m_mode == Mode::Editing) {
        setEntryEnabled(true);
        m_txtEmpInfo[Id]->setFocus();
    } else {
        // The other mode that opens the chooser is Deleting. The boxes stay disabled and the focus
        // goes to the Delete button, already visible since the mode was entered.
        m_cmdDelete->setFocus();
    }
}

// Box i takes field i, but rights box 1 takes rights[0]. The password box is emptied, so what it
// holds afterwards was typed after loading and does not come from the entry.
void frmEmployee::showEntry(const EmployeeEntry& entry)
{
    for (int i = 1; i <= kCount; ++i)
        setFieldText(m_txtEmpInfo[i], entry.fields[i]);
    for (int box = 1; box <= kRightCount; ++box)
        m_chkSecurity[box]->setChecked(entry.rights[box - 1]);
    setFieldText(m_txtPassword, QString());
}

// The reverse of showEntry, with the same shift by one for the rights. Texts are taken as typed,
// without trimming, and the password goes into its own member beside the numbered fields.
EmployeeEntry frmEmployee::entryOnScreen() const
{
    EmployeeEntry entry;
    for (int i = 1; i <= kCount; ++i)
        entry.fields[i] = m_txtEmpInfo[i]->text();
    entry.fields.password = m_txtPassword->text();
    for (int box = 1; box <= kRightCount; ++box)
        entry.rights[box - 1] = m_chkSecurity[box]->isChecked();
    return entry;
}

// The field number is a personal box, or kPasswordBox for the password. A selectLength of 0 just
// moves the focus; a larger one is cut to the text, so 10 on a text of 3 characters selects 3.
void frmEmployee::focusField(int field, int selectLength)
{
    QLineEdit* box = field == kPasswordBox ? m_txtPassword : m_txtEmpInfo[field];
    box->setFocus();
    if (selectLength > 0)
        box->setSelection(0, std::min(selectLength, static_cast<int>(box->text().size())));
}

bool frmEmployee::validateEmployeeInfo()
{
    // A local copy for the free function to work on; what it alters there is written back to the
    // boxes below.
    EmployeeFields fields = entryOnScreen().fields;
    std::optional<EmployeeFieldProblem> problem;
    try {
        // The leading :: is needed, as the plain name would find this member, which takes no
        // arguments. When an employee is being added, the ID passed here is empty.
        problem = ::validateEmployeeInfo(fields, m_editingEmployeeId, m_services.db,
                                         m_services.clock);
    } catch (const DbError& e) {
        showDatabaseError(e.text());
        return false;
    }
    // The capitals and the date defaults go into the boxes whatever the outcome.
    for (int i = 1; i <= kCount; ++i) {
        // Boxes that already hold the right text are not written again.
        if (m_txtEmpInfo[i]->text() != fields[i])
            setFieldText(m_txtEmpInfo[i], fields[i]);
    }
    if (!problem)
        return true;
    m_services.dialogs.message(this, problem->message, MessageKind::Plain, kDataErrorTitle);
    focusField(problem->field, problem->selectLength);
    return false;
}

// Built anew for each store call, so the time is that of the change and not of opening the screen.
AuditStamp frmEmployee::stamp() const
{
    return {m_services.clock.now(), m_authorizedEmployee};
}

void frmEmployee::onAdd()
{
    // The mode is tested first, so outside Adding no validation runs and no message appears.
    if (m_mode != Mode::Adding || !validateEmployeeInfo())
        return;
    try {
        // The boxes are read again here, after validation, because it may have put capitals and
        // default dates into them. An entry taken earlier would miss these.
        addEmployee(m_services.db, stamp(), entryOnScreen());
    } catch (const DuplicateKeyError& e) {
        // Both error paths leave the mode and the boxes alone, so the input can be corrected or
        // sent again. The narrower handler stands first, since a DbError handler ahead of it would
        // catch it if it derives from DbError.
        refuseIdTakenMeanwhile(e.text());
        return;
    } catch (const DbError& e) {
        showDatabaseError(e.text());
        return;
    }
    populateEmployeeList();
    resetEmployeeScreen();
}

void frmEmployee::onApplyChanges()
{
    // Apply is visible as soon as the mode starts, while the chooser is still open. The empty ID
    // stops the change until an employee has been loaded.
    if (m_mode != Mode::Editing || m_editingEmployeeId.isEmpty() || !validateEmployeeInfo())
        return;
    bool changed = false;
    try {
        const EmployeeEntry entry = entryOnScreen();
        // Asked before writing, with the rights as ticked on the screen. changeEmployee can still
        // throw the matching error handled below, for the case that the answer has changed between
        // this question and the write.
        if (takesTheLastEmployeeManagement(m_services.db, m_editingEmployeeId, entry.rights)) {
            m_services.dialogs.message(this, lastEmployeeManagementText(entry.fields[Id]),
                                       MessageKind::Warning, kDataErrorTitle);
            // The box number is fixed here and in the handler below, so both must follow if the
            // order of the rights boxes changes.
            m_chkSecurity[4]->setFocus();
            return;
        }
        // Gets the ID as chosen, the entry as it is now on the screen and the copy as it was read,
        // by which a change made elsewhere is noticed.
        changed = changeEmployee(m_services.db, stamp(), m_editingEmployeeId, entryOnScreen(),
                                 m_loadedEntry);
    } catch (const ChangedMeanwhileError& e) {
        showChangedMeanwhile(e.text());
        return;
    } catch (const DuplicateKeyError& e) {
        refuseIdTakenMeanwhile(e.text());
        return;
    } catch (const LastEmployeeManagementError& e) {
        m_services.dialogs.message(this, e.text(), MessageKind::Warning, kDataErrorTitle);
        m_chkSecurity[4]->setFocus();
        return;
    } catch (const DbError& e) {
        showDatabaseError(e.text());
        return;
    }
    // No exception was thrown, yet nothing was changed. The edit is given up instead of leaving
    // the screen open on an employee that could not be updated.
    if (!changed) {
        m_services.dialogs.critical(this,
                                    tr("A database error has occured. Editing will be cancelled."),
                                    kDatabaseErrorTitle());
        m_editingEmployeeId.clear();
        resetEmployeeScreen();
        return;
    }
    populateEmployeeList();
    resetEmployeeScreen();
}

void frmEmployee::onDelete()
{
    // As with Apply, the button is visible while the chooser is open, and the empty ID keeps it
    // without effect until then.
    if (m_mode != Mode::Deleting || m_editingEmployeeId.isEmpty())
        return;
    try {
        // nullopt stands in the place of the new rights, since a deleted employee keeps none. A
        // refusal ends the mode, while a database error leaves it open for another try.
        if (takesTheLastEmployeeManagement(m_services.db, m_editingEmployeeId, std::nullopt)) {
            m_services.dialogs.message(this, lastEmployeeManagementText(m_txtEmpInfo[Id]->text()),
                                       MessageKind::Warning, tr("Delete Employee"));
            resetEmployeeScreen();
            return;
        }
    } catch (const DbError& e) {
        showDatabaseError(e.text());
        return;
    }
    // One arg call with three values fills all places in a single pass, so a name that itself
    // contains "%2" is not filled in again.
    const QString text =
        tr("Are you sure you want to remove\nemployee %1 (%2 %3) from the database?")
            .arg(m_txtEmpInfo[Id]->text().trimmed(), m_txtEmpInfo[FirstName]->text().trimmed(),
                 m_txtEmpInfo[LastName]->text().trimmed());
    if (m_services.dialogs.askYesNo(this, text, tr("Delete Employee"))) {
        try {
            deleteEmployee(m_services.db, stamp(), m_editingEmployeeId);
        } catch (const LastEmployeeManagementError& e) {
            m_services.dialogs.message(this, e.text(), MessageKind::Warning, tr("Delete Employee"));
        } catch (const DbError& e) {
            showDatabaseError(e.text());
        }
        // Read again after a failed deletion too, so the list shows what is stored now. The reset
        // after it is reached on yes, on no and after a failure alike.
        populateEmployeeList();
    }
    resetEmployeeScreen();
}

void frmEmployee::refuseIdTakenMeanwhile(const QString& text)
{
    m_services.dialogs.message(this, text, MessageKind::Plain, kDataErrorTitle);
    // The whole ID is selected, so the next one typed replaces it. The other boxes keep their
    // input.
    focusField(Id, static_cast<int>(m_txtEmpInfo[Id]->text().size()));
}

void frmEmployee::showChangedMeanwhile(const QString& text)
{
    m_services.dialogs.message(this, text, MessageKind::Warning, tr("Employee Changed"));
    // Stays empty both when the employee is gone and when reading him fails, so both cases end in
    // the reset below.
    std::optional<EmployeeEntry> stored;
    try {
        stored = loadEmployee(m_services.db, m_editingEmployeeId);
    } catch (const DbError& e) {
        showDatabaseError(e.text());
    }
    if (!stored) {
        resetEmployeeScreen();
        return;
    }
    // The newly read entry replaces the old copy; otherwise the next Apply would be compared with
    // the old one and refused again. What had been typed is overwritten by showEntry, but the mode
    // stays Editing.
    m_loadedEntry = stored;
    showEntry(*stored);
    populateEmployeeList();
    m_txtEmpInfo[Id]->setFocus();
}

void frmEmployee::showDatabaseError(const QString& text)
{
    m_services.dialogs.critical(this, text, kDatabaseErrorTitle());
}

// Sees the events of the entry boxes and the chooser's ID box, and passes on all but key presses.
// The helpers return true for keys they have used up, which keeps them from the box, and false for
// the rest, so ordinary typing still arrives.
bool frmEmployee::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int code = static_cast<QKeyEvent*>(event)->key();
    if (const auto index = m_txtEmpInfo.indexOf(watched))
        return personalFieldKey(*index, code);
    if (const auto index = m_chkSecurity.indexOf(watched))
        return rightsBoxKey(*index, code);
    if (watched == m_txtPassword)
        return passwordKey(code);
    if (watched == m_txtEmployeeToGet)
        return chooserKey(code);
    return QWidget::eventFilter(watched, event);
}

// Enter and Down go one box on, from box 18 to the first rights box. Up goes one back; in box 1 it
// does nothing but is still used up.
bool frmEmployee::personalFieldKey(int index, int code)
{
    switch (code) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        if (index < kCount)
            m_txtEmpInfo[index + 1]->setFocus();
        else
            m_chkSecurity[1]->setFocus();
        return true;
    case Qt::Key_Up:
        if (index > 1)
            m_txtEmpInfo[index - 1]->setFocus();
        return true;
    case Qt::Key_Escape:
        confirmStopEditing();
        return true;
    default:
        return false;
    }
}

// Enter moves on instead of ticking; the space bar falls to the default and still toggles the box.
// The ends join the neighbours: Down from the last box leads to the password, Up from the first to
// the date of the last raise.
bool frmEmployee::rightsBoxKey(int index, int code)
{
    switch (code) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        if (index < kRightCount)
            m_chkSecurity[index + 1]->setFocus();
        else
            m_txtPassword->setFocus();
        return true;
    case Qt::Key_Up:
        if (index > 1)
            m_chkSecurity[index - 1]->setFocus();
        else
            m_txtEmpInfo[LastRaise]->setFocus();
        return true;
    case Qt::Key_Escape:
        confirmStopEditing();
        return true;
    default:
        return false;
    }
}

bool frmEmployee::passwordKey(int code)
{
    switch (code) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // isHidden reads the flag that enterModeButtons set on the button itself, so Enter does
        // what the shown button would. With neither shown, the key is used up without effect.
        if (!m_cmdAdd->isHidden())
            onAdd();
        else if (!m_cmdApply->isHidden())
            onApplyChanges();
        return true;
    case Qt::Key_Up:
        m_chkSecurity[kRightCount]->setFocus();
        return true;
    case Qt::Key_Escape:
        confirmStopEditing();
        return true;
    default:
        return false;
    }
}

bool frmEmployee::chooserKey(int code)
{
    switch (code) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        onChooserOk();
        return true;
    case Qt::Key_Escape:
        // Unlike Escape in the entry boxes this asks nothing, as no employee has been loaded yet
        // and there is no input to lose but the ID.
        resetEmployeeScreen();
        return true;
    default:
        return false;
    }
}
