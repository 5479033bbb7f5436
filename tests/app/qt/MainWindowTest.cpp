// The Qt window driven as a pilot drives it, on Qt's offscreen platform.

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "RecordingStore.hpp"
#include "app/qt/Unit_About.hpp"
#include "app/qt/Unit_Main.hpp"
#include "app/u_MainCore.hpp"

namespace {

// The window's defaults are the bundled example flight plan and Condor folder, then a KML folder
// of /nowhere, which makes Create fail unless a KML folder is typed first.
const u_SettingsStore::Defaults kDefaults = {TASKLUME_SOURCE_DIR
                                             "/examples/FlightPlans/Julian-Karawanken.fpl",
                                             TASKLUME_SOURCE_DIR "/examples/Condor", "/nowhere"};

// Runs Check on the next modal dialog once it is shown; then cancels the
// dialog unless Check has closed it.
void OnNextModal(std::function<void(QWidget*)> check) {
  // A modal dialog's exec blocks the click that opens it, so the check runs from a timer that
  // fires inside the dialog's own event loop; while no modal is up yet, the lambda re-arms itself
  // every 10 ms.
  QTimer::singleShot(10, [check] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
      OnNextModal(check);
      return;
    }
    check(modal);
    // Only a dialog that is still visible is rejected, so a check that accepted or closed it keeps
    // that result.
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (dialog != nullptr && dialog->isVisible()) {
      dialog->reject();
    }
  });
}

// Replaces the text of Edit by typing Text, key by key.
void TypeKeys(QLineEdit* edit, const QString& text) {
  // Ctrl+A selects the whole text first, so the typed keys replace it instead of adding to it.
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  for (const QChar c : text) {
    // Each character goes as a key press that carries only text and no key code, so characters
    // without a key of their own, such as ö, are still typed.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(edit, &press);
  }
}

void Touch(const QString& path) {
  QFile file(path);
  // QVERIFY in a void helper returns only from the helper; an empty file is enough for the dialog
  // tests.
  QVERIFY(file.open(QIODevice::WriteOnly));
}

}  // namespace

// QtTest runs init before and cleanup after every private slot, so each test slot gets a new
// store, about box and window.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Holds every write the window makes; it is emptied again in init.
  test_support::RecordingStore store_;
  std::unique_ptr<TAboutBox> about_;
  std::unique_ptr<TForm_Main> window_;
  // One temporary folder serves the whole test object as a writable KML destination and as the
  // place for the browse test's files; QTemporaryDir removes it when destroyed.
  QTemporaryDir out_;

  template <typename Control>
  Control* Find(const char* name) {
    // findChild searches all descendants by object name; a missing control ends the run with
    // qFatal, because every later check would use the pointer.
    auto* control = window_->findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) {
      qFatal("no control %s", name);
    }
    return control;
  }

  QStringList MemoLines() { return Find<QPlainTextEdit>("Memo_Info")->toPlainText().split('\n'); }

  // Gives Edit the focus as a click would, selects all and types Text.
  void TypeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus(Qt::MouseFocusReason);
    TypeKeys(edit, text);
  }

 private slots:
  void init() {
    // Assigning an empty store clears the values, the recorded writes and the failing switch left
    // by the previous slot.
    store_ = {};
    about_ = std::make_unique<TAboutBox>();
    // cleanup destroys the window before the about box it was built with.
    window_ = std::make_unique<TForm_Main>(store_, kDefaults, *about_);
    window_->show();
    window_->activateWindow();
    // The focus tests need an active window, since otherwise no widget holds the focus.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  void cleanup() {
    window_.reset();
    about_.reset();
    // The core keeps its paths in shared variables that outlive the window (the tests read
    // KmlPath, CondorPath and FlightPlanFile), so they are reset between slots.
    u_MainCore::Reset();
  }

  void LayoutAsDesigned() {
    QCOMPARE(window_->windowTitle(), QStringLiteral("Tasklume"));
    QCOMPARE(window_->centralWidget()->size(), QSize(423, 336));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window_->pos(), QPoint(192, 109));

    struct Control {
      const char* name;
      QRect geometry;
      const char* caption;
    };
    const Control controls[] = {
        {"GroupBox_FPL", {8, 0, 409, 65}, "Flight Plan"},
        {"Button_FlightPlan", {344, 9, 57, 23}, "Browse..."},
        {"Button_Latest", {344, 35, 57, 23}, "Latest"},
        {"Edit_FlightPlan", {8, 19, 329, 21}, nullptr},
        {"GroupBox_CondorPath", {8, 72, 409, 49}, "Condor Path"},
        {"Button_CondorPath", {344, 17, 57, 25}, "Browse..."},
        {"Edit_CondorPath", {8, 19, 329, 21}, nullptr},
        {"GroupBox_KMLpath", {8, 128, 409, 49}, "KML Path"},
        {"Button_KMLpath", {344, 17, 57, 25}, "Browse..."},
        {"Edit_KMLpath", {8, 19, 329, 21}, nullptr},
        {"Memo_Info", {8, 184, 337, 145}, nullptr},
        {"Button_GO", {352, 184, 57, 25}, "Create"},
        {"Button_Exit", {352, 216, 57, 25}, "Exit"},
    };
    for (const Control& c : controls) {
      QWidget* widget = Find<QWidget>(c.name);
      QVERIFY2(widget->geometry() == c.geometry, c.name);
      if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(button->text(), QString::fromLatin1(c.caption));
      } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        QCOMPARE(group->title(), QString::fromLatin1(c.caption));
      }
      // Only the edit boxes have hints: their full paths.
      QCOMPARE(widget->toolTip().isEmpty(), qobject_cast<QLineEdit*>(widget) == nullptr);
    }
    // The Condor box's hint holds the full default path, while its text shows the short form.
    QVERIFY(Find<QLineEdit>("Edit_CondorPath")->toolTip().contains(kDefaults.CondorPath.c_str()));

    const QList<QAction*> menu = window_->menuBar()->actions();
    QCOMPARE(menu.size(), 1);
    QCOMPARE(menu.front()->text(), QStringLiteral("About"));
    // The menu has a single action with no menu of its own, so clicking About acts at once instead
    // of opening a drop-down.
    QVERIFY(menu.front()->menu() == nullptr);

    auto* memo = Find<QPlainTextEdit>("Memo_Info");
    QVERIFY(!memo->isReadOnly());
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  }

  void CreateHasTheFocusAndTabFollowsTheDesign() {
    // The list starts and ends with Button_GO: Create holds the focus when the window opens, and
    // ten Tabs lead through every control, the memo included, and back to it.
    const char* order[] = {"Button_GO",       "Button_Exit",     "Button_FlightPlan",
                           "Button_Latest",   "Edit_FlightPlan", "Button_CondorPath",
                           "Edit_CondorPath", "Button_KMLpath",  "Edit_KMLpath",
                           "Memo_Info",       "Button_GO"};
    for (const char* name : order) {
      QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Tabbing through the edit boxes without typing writes nothing.
    QVERIFY(store_.writes.empty());
  }

  void EnteringShowsInFullAndLeavingWithoutTypingStoresNothing() {
    auto* edit = Find<QLineEdit>("Edit_CondorPath");
    // An unfocused box shows ShortPath of the default folder; focusing it shows the full path for
    // editing, and leaving it shows the short form again.
    QCOMPARE(edit->text(), QStringLiteral("/.../Condor"));
    edit->setFocus(Qt::MouseFocusReason);
    QCOMPARE(edit->text(), QString::fromStdString(kDefaults.CondorPath));
    Find<QPushButton>("Button_GO")->setFocus(Qt::MouseFocusReason);
    QCOMPARE(edit->text(), QStringLiteral("/.../Condor"));
    QVERIFY(store_.writes.empty());
  }

  void TypedPathIsStoredOnceWhenLeft() {
    auto* edit = Find<QLineEdit>("Edit_KMLpath");
    TypeInto(edit, QStringLiteral("/tmp/W\u00f6rthersee/"));
    // Nothing is stored while the box still has the focus; Tab leaves the box and stores the text
    // once.
    QVERIFY(store_.writes.empty());
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(edit->text(), QStringLiteral("/.../W\u00f6rthersee"));
    QVERIFY(edit->toolTip().contains(QStringLiteral("/tmp/W\u00f6rthersee/")));
    // Writes keep the section and name as the window gives them, so this letter case is checked
    // exactly; the value is the UTF-8 of the typed text.
    QCOMPARE(store_.writes, std::vector<std::string>{"Paths/KMLpath=/tmp/W\xC3\xB6rthersee/"});

    // Back and away again without typing: nothing more is stored.
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(store_.writes.size(), std::size_t{1});
  }

  // Another window taking the focus is not leaving the box.
  void SwitchingWindowsKeepsTheTypedText() {
    auto* edit = Find<QLineEdit>("Edit_CondorPath");
    TypeInto(edit, QStringLiteral("/opt/cond"));
    // ActiveWindowFocusReason is the reason Qt gives when another window takes the focus; in that
    // case the box must neither store nor shorten the text.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(edit, &out);
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(edit, &in);
    QCOMPARE(edit->text(), QStringLiteral("/opt/cond"));
    QVERIFY(store_.writes.empty());
  }

  void CreateFillsTheInformationBox() {
    // With the temporary folder typed as the KML folder, the conversion can write; the mouse click
    // moves the focus, and that takes the typed path over.
    TypeInto(Find<QLineEdit>("Edit_KMLpath"), out_.path());
    QTest::mouseClick(Find<QPushButton>("Button_GO"), Qt::LeftButton);
    const QStringList lines = MemoLines();
    QCOMPARE(lines.front(), QStringLiteral("FPL - Landscape: Julian"));
    QVERIFY(lines.contains(QStringLiteral("FPL - Waypoint: W\u00f6rthersee")));
    QVERIFY(lines.contains(QStringLiteral("Julian-Karawanken.fpl -> Julian-Karawanken.kml done.")));
    QVERIFY(QFile::exists(out_.filePath(QStringLiteral("Julian-Karawanken.kml"))));
  }

  // Create clicked without the focus moving (from the keyboard, or by a
  // program) still takes over what was typed first.
  void TypedPathIsTakenOverBeforeCreate() {
    auto* edit = Find<QLineEdit>("Edit_KMLpath");
    TypeInto(edit, out_.path());
    // click() emits the click without moving the focus, unlike QTest::mouseClick.
    Find<QPushButton>("Button_GO")->click();
    QCOMPARE(u_MainCore::KmlPath, out_.path().toStdString());
    QCOMPARE(edit->text(), out_.path());  // still focused: shown in full
    QVERIFY(QFile::exists(out_.filePath(QStringLiteral("Julian-Karawanken.kml"))));
  }

  void FailingConversionShowsTheErrorAndTheWindowStaysUsable() {
    QString message;
    // The check is armed before the click, because the click does not return until the message box
    // is closed.
    OnNextModal([&message](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box != nullptr);
      message = box->text();
      QCOMPARE(box->windowTitle(), QStringLiteral("Tasklume"));
    });
    QTest::mouseClick(Find<QPushButton>("Button_GO"), Qt::LeftButton);
    // The error names the KML file under the default folder, which does not exist.
    QVERIFY2(message.contains(QStringLiteral("/nowhere/Julian-Karawanken.kml")),
             qPrintable(message));
    const QStringList lines = MemoLines();
    QCOMPARE(lines.front(), QStringLiteral("FPL - Landscape: Julian"));
    // The memo keeps the flight plan lines read before the failure but has no done line.
    QVERIFY(!lines.back().contains(QStringLiteral("done")));

    // After the error, the same window converts once a writable folder is typed.
    TypeInto(Find<QLineEdit>("Edit_KMLpath"), out_.path());
    QTest::mouseClick(Find<QPushButton>("Button_GO"), Qt::LeftButton);
    QVERIFY(MemoLines().contains(
        QStringLiteral("Julian-Karawanken.fpl -> Julian-Karawanken.kml done.")));

    // A value that is not a number: the key follows on a line of its own.
    OnNextModal(
        [&message](QWidget* modal) { message = qobject_cast<QMessageBox*>(modal)->text(); });
    TypeInto(Find<QLineEdit>("Edit_FlightPlan"),
             QStringLiteral(TASKLUME_SOURCE_DIR "/examples/FlightPlans/Broken-CommaDecimal.fpl"));
    QTest::mouseClick(Find<QPushButton>("Button_GO"), Qt::LeftButton);
    QCOMPARE(message, QStringLiteral("'501,5' is not a valid floating point value\n"
                                     "Flight plan key: TPPosZ2"));
  }

  // The file dialog opens at the current flight plan, typed just before,
  // and lists flight plans in any letter case and nothing else. Choosing in
  // it is the toolkit's; what happens to a choice is the core's.
  void BrowseOpensAtTheFlightPlanAndListsFlightPlansOnly() {
    // Two flight plans whose extensions differ in letter case, plus one other file: the dialog's
    // filter must list exactly the first two.
    for (const char* name : {"task.fpl", "TASK2.FPL", "notes.txt"}) {
      Touch(out_.filePath(QString::fromLatin1(name)));
    }
    const QString typed = out_.filePath(QStringLiteral("task.fpl"));
    TypeInto(Find<QLineEdit>("Edit_FlightPlan"), typed);

    bool shown = false;
    OnNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog != nullptr);
      QCOMPARE(dialog->directory().absolutePath(), out_.path());
      QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Flight Plans (*.FPL)"));
      auto* model = dialog->findChild<QFileSystemModel*>();
      // QFileSystemModel fills its rows in the background, so the count is polled until it reaches
      // 2 or the wait times out.
      QTRY_COMPARE(model->rowCount(model->index(out_.path())), 2);
      shown = true;
    });
    QTest::mouseClick(Find<QPushButton>("Button_FlightPlan"), Qt::LeftButton);

    QVERIFY(shown);
    // The dialog was cancelled, so the flight plan comes from the typed text; it was taken over
    // and stored once when the click moved the focus.
    QCOMPARE(QString::fromStdString(u_MainCore::FlightPlanFile), typed);
    QCOMPARE(store_.writes,
             std::vector<std::string>{"Files/FlightPlanFile=" + typed.toStdString()});
  }

  // The folder picker opens at the current folder under its title; a
  // cancelled picker changes nothing.
  void FolderPickerTakesOverItsChoiceAndCancelChangesNothing() {
    OnNextModal([](QWidget* modal) {
      QCOMPARE(modal->windowTitle(), QStringLiteral("Flight Plan Folder"));
      QCOMPARE(qobject_cast<QFileDialog*>(modal)->directory().absolutePath(),
               QStringLiteral(TASKLUME_SOURCE_DIR "/examples/Condor"));
    });
    QTest::mouseClick(Find<QPushButton>("Button_CondorPath"), Qt::LeftButton);
    // The first picker is only checked and then cancelled by OnNextModal, so the core path and the
    // store stay unchanged.
    QCOMPARE(u_MainCore::CondorPath, kDefaults.CondorPath);
    QVERIFY(store_.writes.empty());

    OnNextModal([this](QWidget* modal) {
      QCOMPARE(modal->windowTitle(), QStringLiteral("KML destination Folder"));
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      // The test picks a folder by setting the dialog's file name box to it and accepting the
      // dialog.
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(out_.path());
      static_cast<QDialog*>(dialog)->accept();
    });
    QTest::mouseClick(Find<QPushButton>("Button_KMLpath"), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(u_MainCore::KmlPath), out_.path());
    // The folder chosen in the picker is stored under this name, in this letter case.
    QCOMPARE(store_.writes, std::vector<std::string>{"Paths/KMLPath=" + out_.path().toStdString()});
  }

  void AboutShowsTheSameDialogModally() {
    // The loop runs twice to show that the menu opens the one about box each time and that the box
    // can be shown again after it closes.
    for (int time = 0; time < 2; ++time) {
      bool shown = false;
      OnNextModal([this, &shown](QWidget* modal) {
        // shown becomes true only if the modal widget is the very about box the window was built
        // with.
        shown = modal == about_.get();
        QVERIFY(modal->isModal());
        QCOMPARE(modal->windowTitle(), QStringLiteral("About"));
        QCOMPARE(modal->size(), QSize(210, 181));
        QVERIFY(modal->findChild<QLabel*>(QStringLiteral("Version"))->text() ==
                QStringLiteral("Version " TASKLUME_VERSION));
        const QLabel* icon = modal->findChild<QLabel*>(QStringLiteral("ProgramIcon"));
        QCOMPARE(icon->pixmap().size(), QSize(32, 32));
      });
      window_->menuBar()->actions().front()->trigger();
      QVERIFY(shown);
      // OnNextModal rejected the box, so it is hidden again.
      QVERIFY(!about_->isVisible());
    }
  }
};

// QTEST_MAIN builds the QApplication the window needs; the moc file included below holds the
// Q_OBJECT code for this class, which is declared in a .cpp file.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
