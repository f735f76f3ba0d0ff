/*
 * Copies entries from the shared library into a project's table and deletes them there, leaving
 * the shared table unchanged. Rows are matched by kind and exact name through firstLibraryRow.
 */
#include "refdb/library/project_library.h"

namespace qinglan {

Result takeIntoProject(const LibraryTable& shared, const LibraryTable& project, LibraryKind kind,
                       const std::string& selectedName, Reporter& report) {
    if (selectedName.empty()) return report.error(selectMessage(kind));
    // Checked before the shared table is read, so an existing project entry is kept even if its
    // values differ from the shared ones.
    if (firstLibraryRow(project, kind, selectedName)) return Result::done();
    auto source = firstLibraryRow(shared, kind, selectedName);
    if (!source) return report.error(selectMessage(kind));
    // A new row on the project's schema, filled field by field; the shared row's id is not carried
    // over.
    Row copy(*project.schema);
    for (const char* field : {"TY", "Name", "Width", "Height", "Area", "K", "Length", "Type"})
        copy.set(field, source->value(field));
    if (kind == LibraryKind::Window) copy.set("Hou_glass", source->value("Hou_glass"));
    Table(project.file, *project.schema).append(copy);
    return Result::done();
}

Result removeFromProject(const LibraryTable& project, LibraryKind kind, const std::string& selectedName,
                         Reporter& report) {
    if (selectedName.empty()) return report.error(selectMessage(kind));
    if (auto row = firstLibraryRow(project, kind, selectedName)) Table(project.file, *project.schema).remove(row->rowid);
    return Result::done();
}

}  // namespace qinglan
