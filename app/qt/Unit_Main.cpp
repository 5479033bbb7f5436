/*
 * Builds the main window's fixed layout by hand and turns its events into calls on u_MainCore,
 * whose Reaction each handler passes to Show. Every button handler first calls TakeOverTypedPaths,
 * so the core has what was typed before it acts. Then the handler asks the core for its result and
 * refreshes the boxes with ShowPath. Focus moves reach EnterBox and LeaveBox through the event
 * filter on the three edit boxes. Entering shows the box's editing form; leaving hands the text to
 * the core and shows the form for a box without focus. MemoLog connects the core's conversion log
 * to the information box.
 */
#include "app/qt/Unit_Main.hpp"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/qt/Unit_About.hpp"
#include "app/qt/u_QtText.hpp"
#include "app/u_BrowseFolder.hpp"

using u_MainCore::PathBox;

// The information box as the progress log of the conversion run.
class TForm_Main::MemoLog final : public u_GenericTask::ProgressLog {
 public:
  // Keeps only a reference. Log is a member, destroyed before ~QMainWindow deletes the child
  // widgets, so the box outlives it.
  explicit MemoLog(QPlainTextEdit& memo) : memo_(memo) {}
  void Clear() override { memo_.clear(); }
  // Each line becomes a new paragraph, added as plain text after ForDisplay has made its bytes
  // showable.
  void Add(std::string_view line) override { memo_.appendPlainText(u_QtText::ForDisplay(line)); }

 private:
  QPlainTextEdit& memo_;
};

namespace {

// The size of the window below its menu bar, pixels.
constexpr int ClientWidth = 423;
// The window's own height adds the menu bar's height to this.
constexpr int ClientHeight = 336;

// Every control is made a child of Parent, so Qt deletes it with its parent; the window keeps only
// plain pointers.
template <typename Control>
Control* Add(QWidget* parent, const char* name, QRect geometry) {
  auto* control = new Control(parent);
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(geometry);
  return control;
}

QPushButton* AddButton(QWidget* parent, const char* name, const char* caption, QRect geometry) {
  auto* button = Add<QPushButton>(parent, name, geometry);
  button->setText(QString::fromLatin1(caption));
  return button;
}

QGroupBox* AddGroupBox(QWidget* parent, const char* name, const char* caption, QRect geometry) {
  auto* group = Add<QGroupBox>(parent, name, geometry);
  group->setTitle(QString::fromLatin1(caption));
  // The caption sits on the frame's top line, as the controls' positions
  // inside the group expect; most styles put it above the frame.
  group->setStyleSheet(QStringLiteral(
      "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
  return group;
}

// Focus moves that leave or enter an edit box. Switching to another window
// or opening a pop-up menu does neither: the box keeps what was typed.
bool MovesFocus(const QEvent* event) {
  // The cast is valid only for FocusIn and FocusOut events, and eventFilter checks for these
  // first.
  const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

TForm_Main::TForm_Main(u_SettingsStore::SettingsStore& settings,
                       const u_SettingsStore::Defaults& defaults, TAboutBox& aboutBox)
    : AboutBox(aboutBox) {
  // The controls must exist before FormCreate, because ShowPath writes into the edit boxes.
  CreateControls();
  FormCreate(settings, defaults);
}

// Defined here, where MemoLog is complete, since std::unique_ptr needs the complete type to
// destroy it.
TForm_Main::~TForm_Main() = default;

void TForm_Main::CreateControls() {
  setObjectName(QStringLiteral("Form_Main"));
  setWindowTitle(QStringLiteral("Tasklume"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  u_QtText::UseWindowFont(*this);

  auto* client = new QWidget(this);
  client->setFixedSize(ClientWidth, ClientHeight);
  setCentralWidget(client);

  GroupBox_FPL = AddGroupBox(client, "GroupBox_FPL", "Flight Plan", {8, 0, 409, 65});
  Button_FlightPlan = AddButton(GroupBox_FPL, "Button_FlightPlan", "Browse...", {344, 9, 57, 23});
  Button_Latest = AddButton(GroupBox_FPL, "Button_Latest", "Latest", {344, 35, 57, 23});
  Edit_FlightPlan = Add<QLineEdit>(GroupBox_FPL, "Edit_FlightPlan", {8, 19, 329, 21});

  GroupBox_CondorPath = AddGroupBox(client, "GroupBox_CondorPath", "Condor Path", {8, 72, 409, 49});
  Button_CondorPath =
      AddButton(GroupBox_CondorPath, "Button_CondorPath", "Browse...", {344, 17, 57, 25});
  Edit_CondorPath = Add<QLineEdit>(GroupBox_CondorPath, "Edit_CondorPath", {8, 19, 329, 21});

  GroupBox_KMLpath = AddGroupBox(client, "GroupBox_KMLpath", "KML Path", {8, 128, 409, 49});
  Button_KMLpath = AddButton(GroupBox_KMLpath, "Button_KMLpath", "Browse...", {344, 17, 57, 25});
  Edit_KMLpath = Add<QLineEdit>(GroupBox_KMLpath, "Edit_KMLpath", {8, 19, 329, 21});

  Memo_Info = Add<QPlainTextEdit>(client, "Memo_Info", {8, 184, 337, 145});
  // Lines wrap at the box's width and there are no scroll bars. Tab moves the focus on instead of
  // typing a tab character.
  Memo_Info->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo_Info->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo_Info->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo_Info->setTabChangesFocus(true);

  Button_GO = AddButton(client, "Button_GO", "Create", {352, 184, 57, 25});
  Button_Exit = AddButton(client, "Button_Exit", "Exit", {352, 216, 57, 25});

  // The tab order: the two buttons of the window, then each group's
  // buttons before its edit box, then the information box.
  QWidget* const chain[] = {Button_GO,       Button_Exit,       Button_FlightPlan, Button_Latest,
                            Edit_FlightPlan, Button_CondorPath, Edit_CondorPath,   Button_KMLpath,
                            Edit_KMLpath,    Memo_Info};
  // Links each neighbouring pair, so the ten widgets need nine calls: Create to Exit, Exit to the
  // flight-plan Browse button, and so on.
  for (std::size_t i = 1; i < std::size(chain); ++i) {
    setTabOrder(chain[i - 1], chain[i]);
  }
  // Create holds the keyboard focus when the window first shows, so no edit box starts out
  // entered.
  Button_GO->setFocus();

  OpenDialog_FLightPlan = new QFileDialog(this);
  OpenDialog_FLightPlan->setObjectName(QStringLiteral("OpenDialog_FLightPlan"));
  // AnyFile accepts a name whether or not the file exists yet.
  OpenDialog_FLightPlan->setFileMode(QFileDialog::AnyFile);
  OpenDialog_FLightPlan->setAcceptMode(QFileDialog::AcceptOpen);
  // The part in the last parentheses is the pattern, hidden from the user;
  // "*.FPL" matches without regard to letter case, and "*" is every file.
  OpenDialog_FLightPlan->setOption(QFileDialog::HideNameFilterDetails);
  // Two filters: flight plans first, which each opening selects again, and then every file.
  OpenDialog_FLightPlan->setNameFilters(
      {QStringLiteral("Flight Plans (*.FPL) (*.FPL)"), QStringLiteral("All files (*.*) (*)")});

  menuBar()->setObjectName(QStringLiteral("MainMenu_main"));
  Menu_About = menuBar()->addAction(QStringLiteral("About"));
  Menu_About->setObjectName(QStringLiteral("Menu_About"));

  for (QLineEdit* edit : {Edit_FlightPlan, Edit_CondorPath, Edit_KMLpath}) {
    // The window sees each edit box's focus events before the box does, and turns them into Enter
    // and Exit handlers.
    edit->installEventFilter(this);
  }
  connect(Button_FlightPlan, &QPushButton::clicked, this, &TForm_Main::Button_FlightPlanClick);
  connect(Button_Latest, &QPushButton::clicked, this, &TForm_Main::Button_LatestClick);
  connect(Button_CondorPath, &QPushButton::clicked, this, &TForm_Main::Button_CondorPathClick);
  connect(Button_KMLpath, &QPushButton::clicked, this, &TForm_Main::Button_KMLpathClick);
  connect(Button_GO, &QPushButton::clicked, this, &TForm_Main::Button_GOClick);
  connect(Button_Exit, &QPushButton::clicked, this, &TForm_Main::Button_ExitClick);
  connect(Menu_About, &QAction::triggered, this, &TForm_Main::Menu_AboutClick);

  // Made after Memo_Info exists, because it keeps a reference to it.
  Log = std::make_unique<MemoLog>(*Memo_Info);
  // The client area plus the menu bar's preferred height, e.g. 336 + 21 = 357 pixels when the bar
  // asks for 21.
  setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
  move(192, 109);
}

void TForm_Main::FormCreate(u_SettingsStore::SettingsStore& settings,
                            const u_SettingsStore::Defaults& defaults) {
  // The core loads the paths first; then each box is filled from what it holds.
  u_MainCore::FormCreate(settings, defaults);
  for (const PathBox box : u_MainCore::AllBoxes) {
    ShowPath(box);
  }
}

bool TForm_Main::eventFilter(QObject* watched, QEvent* event) {
  const bool entered = event->type() == QEvent::FocusIn;
  // Only focus changes that really leave or enter the box count; others pass through untouched.
  if ((entered || event->type() == QEvent::FocusOut) && MovesFocus(event)) {
    if (watched == Edit_FlightPlan) {
      entered ? Edit_FlightPlanEnter() : Edit_FlightPlanExit();
    } else if (watched == Edit_CondorPath) {
      entered ? Edit_CondorPathEnter() : Edit_CondorPathExit();
    } else if (watched == Edit_KMLpath) {
      entered ? Edit_KMLpathEnter() : Edit_KMLpathExit();
    }
  }
  // The event always goes on to the base class, so the edit box still handles its own focus
  // change.
  return QMainWindow::eventFilter(watched, event);
}

void TForm_Main::Edit_FlightPlanEnter() {
  EnterBox(PathBox::FlightPlan);
}
void TForm_Main::Edit_FlightPlanExit() {
  LeaveBox(PathBox::FlightPlan);
}
void TForm_Main::Edit_CondorPathEnter() {
  EnterBox(PathBox::Condor);
}
void TForm_Main::Edit_CondorPathExit() {
  LeaveBox(PathBox::Condor);
}
void TForm_Main::Edit_KMLpathEnter() {
  EnterBox(PathBox::Kml);
}
void TForm_Main::Edit_KMLpathExit() {
  LeaveBox(PathBox::Kml);
}

void TForm_Main::Button_FlightPlanClick() {
  TakeOverTypedPaths();
  // Each opening goes back to the flight-plan filter, even if "All files" was picked the last
  // time.
  OpenDialog_FLightPlan->selectNameFilter(OpenDialog_FLightPlan->nameFilters().front());
  OpenDialog_FLightPlan->selectFile(u_QtText::FromPath(u_MainCore::FlightPlanFile));
  // On cancel the path and its box stay as they were.
  if (OpenDialog_FLightPlan->exec() != QDialog::Accepted) {
    return;
  }
  const QStringList chosen = OpenDialog_FLightPlan->selectedFiles();
  if (!chosen.isEmpty()) {
    // The chosen file goes to the core first; the box is then redrawn from what the core now
    // holds.
    Show(u_MainCore::TakeOver(PathBox::FlightPlan, u_QtText::ToPath(chosen.front())));
    ShowPath(PathBox::FlightPlan);
  }
}

void TForm_Main::Button_LatestClick() {
  TakeOverTypedPaths();
  Show(u_MainCore::Latest());
  ShowPath(PathBox::FlightPlan);
}

void TForm_Main::Button_CondorPathClick() {
  TakeOverTypedPaths();
  // On cancel the picker returns an empty string, and that too goes to TakeOver, which decides
  // what it means.
  Show(u_MainCore::TakeOver(
      PathBox::Condor,
      u_BrowseFolder::BrowseForFolder(u_MainCore::CondorPickerTitle, u_MainCore::CondorPath)));
  ShowPath(PathBox::Condor);
}

void TForm_Main::Button_KMLpathClick() {
  TakeOverTypedPaths();
  Show(u_MainCore::TakeOver(PathBox::Kml, u_BrowseFolder::BrowseForFolder(
                                              u_MainCore::KmlPickerTitle, u_MainCore::KmlPath)));
  ShowPath(PathBox::Kml);
}

void TForm_Main::Button_GOClick() {
  TakeOverTypedPaths();
  // The wait cursor stays up only while the core converts. It is restored before Show, so an error
  // box never appears with a busy cursor.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const u_MainCore::Reaction reaction = u_MainCore::Create(*Log);
  QApplication::restoreOverrideCursor();
  Show(reaction);
}

void TForm_Main::Button_ExitClick() {
  close();
}

void TForm_Main::Menu_AboutClick() {
  // The same modal dialog is shown each time; exec returns when it is closed.
  AboutBox.exec();
}

QLineEdit* TForm_Main::EditOf(PathBox box) const {
  // Kml leaves the switch, so there is a return after it on every path and each PathBox value gets
  // its box.
  switch (box) {
    case PathBox::FlightPlan:
      return Edit_FlightPlan;
    case PathBox::Condor:
      return Edit_CondorPath;
    case PathBox::Kml:
      break;
  }
  return Edit_KMLpath;
}

void TForm_Main::EnterBox(PathBox box) {
  EditOf(box)->setText(u_QtText::FromPath(u_MainCore::BoxText(box, true)));
}

void TForm_Main::LeaveBox(PathBox box) {
  QLineEdit* edit = EditOf(box);
  // The text and its modified flag are read before setText below replaces the text.
  // QLineEdit::setText also clears the flag, so the same typing is not taken over twice.
  const u_MainCore::Reaction reaction =
      u_MainCore::Leave(box, edit->isModified(), u_QtText::ToPath(edit->text()));
  edit->setText(u_QtText::FromPath(u_MainCore::BoxText(box, false)));
  // The tool tip always shows the full path from the core, escaped so that it reads as plain text.
  edit->setToolTip(u_QtText::PlainToolTip(u_QtText::FromPath(u_MainCore::PathOf(box))));
  // The reaction comes last, so a message box appears with the box already redrawn.
  Show(reaction);
}

void TForm_Main::ShowPath(PathBox box) {
  QLineEdit* edit = EditOf(box);
  // A box that has the focus gets the editing form of its text, any other the form for a box
  // without focus.
  edit->setText(u_QtText::FromPath(u_MainCore::BoxText(box, edit->hasFocus())));
  edit->setToolTip(u_QtText::PlainToolTip(u_QtText::FromPath(u_MainCore::PathOf(box))));
}

// A click does not always take the focus from an edit box (a button clicked
// from the keyboard or by a program, a toolkit that keeps the focus where it
// is), so what was typed is taken over here before a button acts on a path.
void TForm_Main::TakeOverTypedPaths() {
  for (const PathBox box : u_MainCore::AllBoxes) {
    QLineEdit* edit = EditOf(box);
    // isModified is true only when the user has typed since the last setText, so untouched boxes
    // are skipped.
    if (edit->isModified()) {
      const u_MainCore::Reaction reaction =
          u_MainCore::Leave(box, true, u_QtText::ToPath(edit->text()));
      // ShowPath's setText clears the modified flag, so the focus leaving the box later does not
      // count as a fresh change.
      ShowPath(box);
      Show(reaction);
    }
  }
}

void TForm_Main::Show(const u_MainCore::Reaction& reaction) {
  if (reaction.Beep) {
    QApplication::beep();
  }
  // An empty message means there is nothing to report beyond the optional beep.
  if (!reaction.ErrorMessage.empty()) {
    // Each line of the message is made showable on its own, and plain-text format stops Qt reading
    // it as rich text.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tasklume"),
                    u_QtText::LinesForDisplay(reaction.ErrorMessage), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
  }
}
