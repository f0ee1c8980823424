// Forward declarations of the card table, so headers that only pass these around stay light.
#pragma once

class Hotspot;
class TCollectionOfHotspots;
class GenPileOfCards;
class TTabletopWindow;
class TTableViewInterface;
using ITableView = TTableViewInterface;
class TTableView;
class TPellixView;
class TCmnApp;
class TCmnFrm;
class PellixApp;
class TPellixFrm;
