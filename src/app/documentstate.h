#ifndef DOCUMENTSTATE_H
#define DOCUMENTSTATE_H

#include <QObject>
#include <QString>

#include <functional>

// What the window knows of the editor's content as a document: the file
// that holds it (the window's file: its title, its file path, what Save and
// the save question's Yes write to) and whether it is saved. Every command
// that opens, saves or replaces the editor's content tells it here, and
// every one that writes or asks looks here.
//
// The window's file is only ever the file whose content the editor holds:
// an open and a save of the editor's content set it; content that comes
// from anywhere else (the scanner, FoE files, New, a template) clears it,
// so that the next Save asks for a name.
class DocumentState : public QObject
{
    Q_OBJECT

public:
    // The editor's own changed state: whether it holds something not yet
    // saved, and how that is cleared.
    DocumentState(std::function<bool()> editorChanged, std::function<void()> clearEditorChanged,
                  QObject *parent = nullptr);

    // The file that holds the editor's content; empty when none does.
    QString file() const { return m_file; }
    // True when the editor holds something not yet saved (edits, or
    // content taken from elsewhere and not saved).
    bool hasUnsavedContent() const;

    // The editor's content was read from the file or written to it: it is
    // the window's file and nothing is unsaved.
    void contentInFile(const QString &path);
    // The editor's content now comes from elsewhere: no file holds it.
    void contentReplaced();
    // Nothing the editor holds counts as unsaved from now on; the file
    // stays.
    void clearChanges();

    // The window title: the template with '*' standing for the file's name.
    void setTitleTemplate(const QString &titleTemplate);
    QString titleTemplate() const { return m_titleTemplate; }
    QString title() const;

signals:
    // The window's file changed (empty: none).
    void fileChanged(const QString &path);
    // The title to show changed.
    void titleChanged(const QString &title);
    // The editor's content was saved or its changes dropped.
    void changesCleared();

private:
    void setFile(const QString &path);

    std::function<bool()> m_editorChanged;
    std::function<void()> m_clearEditorChanged;
    QString m_file;
    QString m_titleTemplate;
};

#endif // DOCUMENTSTATE_H
