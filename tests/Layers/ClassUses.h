#pragma once

#include <QDir>
#include <QStringList>

namespace rovane {

/// The classes and structs of a tree's headers that no file of the tree uses: nothing names them outside
/// their own declaration and the definitions of their members. Tests do not count as uses.
QStringList classesWithoutUse(const QDir& root);

}  // namespace rovane
