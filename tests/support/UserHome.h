// A throw-away home for the user who runs the game: while an instance lives, HOME points into it and
// the XDG base folders either point into it too or are unset (their defaults then lie under HOME).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <vector>

class UserHome {
public:
    enum class Xdg { Defaults, Named };

    explicit UserHome(Xdg xdg = Xdg::Defaults);
    ~UserHome();
    UserHome(const UserHome&) = delete;
    UserHome& operator=(const UserHome&) = delete;

    QString path() const { return dir.path() + u'/'; }
    // The game's folders in this home, each ending with a slash.
    QString setFolder() const { return dataHome + QStringLiteral("zapamo/"); }
    QString configFolder() const { return configHome + QStringLiteral("zapamo/"); }
    QString settingsPath() const { return configFolder() + QStringLiteral("zapamo.ini"); }
    QString stateFolder() const { return stateHome + QStringLiteral("zapamo/"); }
    QString bestResultsPath() const { return stateFolder() + QStringLiteral("vysledky.ini"); }

    // A set of the user's own, written by WritePictureSet.
    QString addSet(const QString& name, int faces, int pictureSize = 16) const;
    void writeSettings(const QByteArray& content) const;
    QByteArray readSettings() const;

    // Every file and folder in the home with its size, mode and modification time, to tell a change.
    QStringList snapshot() const;

private:
    struct SavedVariable {
        const char* name;
        std::optional<QByteArray> value;
    };

    QTemporaryDir dir;
    QString dataHome;
    QString configHome;
    QString stateHome;
    std::vector<SavedVariable> saved;
};
