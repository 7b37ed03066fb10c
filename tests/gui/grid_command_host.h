#pragma once

// A host for the Edit and row commands without a main window: a document, a grid, an undo
// history and a menu bar of their own, with scripted dialogs.
#include "gui_fixture.h"
#include "scripted_dialogs.h"

#include "app/app_state.h"
#include "mainwindow/channel_grid_rules.h"
#include "mainwindow/channel_grid_view.h"
#include "mainwindow/command_host.h"
#include "mainwindow/edit_commands.h"
#include "mainwindow/edit_history.h"
#include "mainwindow/channel_table_model.h"
#include "model/image_layout.h"
#include "model/shown_channels.h"

#include <QAction>
#include <QMenuBar>
#include <QtTest>

#include <memory>

class GridCommandHost : public k39::CommandHost
{
public:
    // Whether every commit of a cell becomes an undo step, as in the window.
    enum class CellSteps { Recorded, NotRecorded };

    explicit GridCommandHost(CellSteps cellSteps = CellSteps::NotRecorded)
        : grid(state), history(state.document)
    {
        state.document.replaceImage(k39::factoryImage(), k39::Document::Origin::File);
        shownChannels().refresh();
        grid.refreshChannels();
        history.reset();
        commands = std::make_unique<k39::EditCommands>(*this, history, grid, menuBar);
        // As in the window: an undo or redo changes the image; the grid takes it again.
        QObject::connect(&history, &k39::EditHistory::restored, &grid, [this] {
            shownChannels().refresh();
            grid.refreshChannels();
        });
        if (cellSteps == CellSteps::Recorded)
            QObject::connect(grid.model(), &QAbstractItemModel::dataChanged, &grid, [this] {
                history.recordChange([] { return QStringLiteral("Cell"); });
            });
    }

    k39::Document& document() override { return state.document; }
    k39::ShownChannels& shownChannels() override { return grid.channelModel()->shownChannels(); }
    k39::UserDialogs& dialogs() override { return scripted; }
    QWidget* dialogParent() override { return nullptr; }
    void commitEditorAndFocusGrid() override
    {
        ++commits;
        grid.commitEditorAndFocusGrid();
    }
    void storeEdits() override { grid.commitOpenEditor(); }
    bool unsavedEdits() override
    {
        storeEdits();
        return state.document.hasUnsavedEdits();
    }
    void recordChange(const std::function<QString()>& name) override { history.recordChange(name); }
    void showLoadedImage(const std::function<void()>&) override {}
    void showChannels() override { grid.refreshChannels(); }

    // A channel's rx frequency typed into the grid as a user would, as its own step.
    void typeChannel(int channel, const QString& rxFrequency)
    {
        const QModelIndex cell =
            grid.model()->index(channel - 1, k39::gridRules::kRxFrequencyColumn);
        QVERIFY(grid.model()->setData(cell, rxFrequency));
        history.recordChange([] { return QStringLiteral("Typing"); });
    }
    QAction* action(const char* name) const { return guitest::findAction(menuBar, name); }
    QString cell(int channel, int column) const
    {
        return grid.model()->index(channel - 1, column).data().toString();
    }
    // A channel's record as the image holds it after the edits are stored.
    QByteArray record(int channel)
    {
        storeEdits();
        QByteArray bytes;
        for (int i = 0; i < k39::layout::kChannelRecordSize; ++i)
            bytes.append(char(state.document.image.at(k39::layout::channelRecord(channel) + i)));
        return bytes;
    }

    k39::AppState state;
    ScriptedDialogs scripted;
    k39::ChannelGridView grid;
    k39::EditHistory history;
    QMenuBar menuBar;
    std::unique_ptr<k39::EditCommands> commands;
    int commits = 0; // calls of commitEditorAndFocusGrid
};
