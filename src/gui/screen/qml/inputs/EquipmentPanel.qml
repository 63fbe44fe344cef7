import QtQuick
import Drovank

// Placeholder until the panel is laid out.
PanelCard {
}
