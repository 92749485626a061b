#ifndef CDECCOFINGPANEL_H
#define CDECCOFINGPANEL_H

#include "widgets/cdropwidget.h"

#include <memory>

namespace Ui {
class CDecCofingPanel;
}

class CDecoderDisplayBox;
class CDigiChannelCfgPanel;
class CMyFilterTreeView;
class CXmlDecoderPreProgramManager;
class QAction;
class QMenu;
class QTVWallScene;
class QTreeWidgetItem;
struct sPreProgram;

// Function page 44: the operator's decoders on a video wall, kept as named schemes in
// DecoderXml.xml. Decoders are dragged from the decoder tree onto the wall in edit mode;
// a double-click on one opens its display box.
class CDecCofingPanel : public CDropWidget
{
    Q_OBJECT

public:
    explicit CDecCofingPanel(QWidget *parent = nullptr);
    ~CDecCofingPanel() override;

    // Whether a scheme of the page bears exactly that name.
    bool schemeNameExists(const QString &name) const;

    QTVWallScene *wallScene() const { return m_scene; }
    CXmlDecoderPreProgramManager *schemeManager() const { return m_manager.get(); }
    CDecoderDisplayBox *displayBox() const { return m_displayBox; }
    CDigiChannelCfgPanel *channelDialog() const { return m_channelDialog; }
    sPreProgram *currentScheme() const { return m_current; }
    bool isEditMode() const { return m_editMode; }
    CMyFilterTreeView *decoderTree() const { return m_decoderTree; }
    CMyFilterTreeView *cameraTree() const { return m_cameraTree; }
    // The decoder menu while it runs, else null.
    QMenu *decoderMenu() const { return m_menu; }

    void setVisible(bool visible) override;

public slots:
    void onTreeItemPressed(QTreeWidgetItem *item);
    void onTreeDecoderShow();
    void onTreeDecoderConfig();
    void onRemoveWnd();
    void onMenuTriggered(QAction *action);
    void onNewScheme();
    void onModify(bool edit = true);
    void onRemoveScheme();
    void onSaveLayout();
    void onSavePreProgram(bool = true);
    void onComboScheme(int index);
    void onShowDecoderDisplay(long deviceId);
    void onShowDigiChlCfg(long deviceId);
    void onShowDecRightMenu(long deviceId, int fromWall = 1);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadSchemes();
    sPreProgram *schemeOfEntry(int index) const;

    std::unique_ptr<Ui::CDecCofingPanel> m_ui;
    CMyFilterTreeView *m_decoderTree = nullptr;
    CMyFilterTreeView *m_cameraTree = nullptr;
    QTVWallScene *m_scene = nullptr;
    CDecoderDisplayBox *m_displayBox = nullptr;
    bool m_channelDialogWasVisible = false;
    CDigiChannelCfgPanel *m_channelDialog = nullptr;
    std::unique_ptr<CXmlDecoderPreProgramManager> m_manager;
    long m_menuDeviceId = -1;
    sPreProgram *m_current = nullptr;
    bool m_unsaved = false;
    bool m_editMode = false;
    bool m_newScheme = false;
    QMenu *m_menu = nullptr;
};

#endif // CDECCOFINGPANEL_H
