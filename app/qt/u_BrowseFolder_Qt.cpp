/*
 * Implements the folder picker with Qt's standard directory dialog, turning path bytes into
 * QString and back on the way in and out.
 */
#include <QFileDialog>
#include <QString>

#include "app/qt/u_QtText.hpp"
#include "app/u_BrowseFolder.hpp"

namespace u_BrowseFolder {

std::string BrowseForFolder(const std::string& title, const std::string& initialFolder) {
  const QString chosen = QFileDialog::getExistingDirectory(nullptr, QString::fromUtf8(title),
                                                           u_QtText::FromPath(initialFolder),
                                                           QFileDialog::ShowDirsOnly);
  // A cancelled dialog gives an empty QString, which becomes an empty string.
  return u_QtText::ToPath(chosen);
}

}  // namespace u_BrowseFolder
