#include <QFile>
#include <QFileDialog>
#include <QString>

#include "app/u_BrowseFolder.hpp"

namespace u_BrowseFolder {

std::string BrowseForFolder(const std::string& title, const std::string& initialFolder) {
  const QString chosen = QFileDialog::getExistingDirectory(
      nullptr, QString::fromUtf8(title),
      QFile::decodeName(QByteArray::fromStdString(initialFolder)), QFileDialog::ShowDirsOnly);
  return QFile::encodeName(chosen).toStdString();
}

}  // namespace u_BrowseFolder
