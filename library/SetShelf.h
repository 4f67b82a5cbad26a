// The picture sets the game offers, as the set list shows them: each set in the list's order with its
// folder, and the one to start with as the settings file remembers it. Needs no widgets: the start-up
// thread builds it, the set list shows it, and the commands find a set's folder on it.
#pragma once

#include "GameFolders.h"
#include "PictureSets.h"
#include "Settings.h"

#include <QStringList>

#include <vector>

class SetShelf {
public:
    SetShelf() = default;
    // The sets in the list's order; the start is where the remembered choice puts it.
    SetShelf(GameFolders folders, const std::vector<PictureSet>& listed, const RememberedChoice& remembered = {});
    // Lists the sets of the folders' places afresh.
    static SetShelf Listed(const GameFolders& folders, const RememberedChoice& remembered = {});

    const GameFolders& Folders() const { return folders; }
    const std::vector<PictureSet>& Sets() const { return sets; }
    QStringList Names() const;
    // The listed set whose name is the text, as spelled or else but for case (two sets may differ only in
    // case); empty when none is.
    QString ListedName(const QString& text) const;
    // The folder of the set listed under the name; for a name no set has, where it would lie beside the
    // program.
    QString FolderOf(const QString& name) const;
    // The position the list starts at: the remembered name while it is listed, else the remembered
    // position, which may lie outside the list and then selects nothing.
    int StartIndex() const { return startIndex; }
    // The set at the start position, else the bundled default set, by name and by folder.
    QString StartName() const;
    QString StartFolder() const;
    // The start folder as the listed shelf will have it, found without listing the sets, so that its back
    // can be read while they are listed: the remembered name in the last place that has it, or the default
    // set's when nothing is remembered. Empty when only a position is remembered, which takes the whole
    // list to resolve, or when no such folder is there.
    static QString LikelyStartFolder(const GameFolders& folders, const RememberedChoice& remembered);
    // How play with one switch was left, as the same reading of the settings file found it.
    const OneSwitchChoice& RememberedOneSwitch() const { return oneSwitch; }

private:
    GameFolders folders;
    std::vector<PictureSet> sets;
    int startIndex = -1;
    OneSwitchChoice oneSwitch;
};
