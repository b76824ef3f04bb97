import QtQuick
import Engine
import Widgets

TabPanel {
    view: "ShopTapView"
    titleKey: 2090006
    icon: "ui/tab_shop"
    panelTop: 620
    header: [
        Chip { objectName: "Chip_Diamond"; width: 240; icon: "items/diamond"; labelKey: 10001 },
        Chip { objectName: "Chip_Coin"; width: 180; icon: "items/free_coin"; labelKey: 10001 },
        Chip { objectName: "Chip_Mileage"; width: 180; icon: "items/mileage"; labelKey: 10001 }
    ]

    TabStrip {
        TabButton {
            objectName: "Toggle_Packages"; labelKey: 2130001; isOn: true
            Link { shows: "Page_Packages" }
            RedDot { name: "shop_package"; parentName: "SHOP" }
        }
        TabButton {
            objectName: "Toggle_Ads"; labelKey: 2130002
            Link { shows: "Page_Ads" }
            RedDot { name: "shop_ads"; parentName: "SHOP" }
        }
        TabButton {
            objectName: "Toggle_Goods"; labelKey: 2130003
            Link { shows: "Page_Goods" }
            RedDot { name: "shop_normal"; parentName: "SHOP" }
        }
        TabButton {
            objectName: "Toggle_Cash"; labelKey: 2130004
            Link { shows: "Page_Cash" }
            RedDot { name: "shop_cash"; parentName: "SHOP" }
        }
        TabButton {
            objectName: "Toggle_Mileage"; labelKey: 2130005
            Link { shows: "Page_Mileage" }
            RedDot { name: "shop_mileage"; parentName: "SHOP" }
        }
    }
    ShopPage {
        objectName: "Page_Packages"

        ScrollList {
            anchors.fill: parent
            anchors.margins: 12

            PackageCard { product: 110001; picture: "shop/pack_daily" }
            PackageCard { product: 110002; picture: "shop/pack_starter" }
            PackageCard { product: 110003; picture: "shop/no_ads" }
            PackageCard { product: 110004; picture: "shop/pack_monthly" }
            PackageCard { product: 110005; picture: "shop/pack_weekly" }
            PackageCard { product: 110006; picture: "shop/pack_pet" }
            PackageCard { product: 110007; picture: "shop/pack_growth" }
        }
        PriceNote { anchors.bottom: undefined; anchors.top: parent.bottom }
    }
    ShopPage {
        objectName: "Page_Ads"

        GoodsGrid { Repeater { model: 6; GoodsTile { required property int index; product: 1000 + index } } }
    }
    ShopPage {
        objectName: "Page_Goods"

        GoodsGrid { Repeater { model: 12; GoodsTile { required property int index; product: 1 + index } } }
    }
    ShopPage {
        objectName: "Page_Cash"

        GoodsGrid {
            GoodsTile { product: 2000; picture: "items/diamond" }
            GoodsTile { product: 2001; picture: "shop/diamonds_1" }
            GoodsTile { product: 2002; picture: "shop/diamonds_2" }
            GoodsTile { product: 2003; picture: "shop/diamonds_3" }
            GoodsTile { product: 2004; picture: "shop/diamonds_4" }
            GoodsTile { product: 2005; picture: "shop/diamonds_4" }
        }
        PriceNote { anchors.bottom: undefined; anchors.top: parent.bottom }
    }
    ShopPage {
        objectName: "Page_Mileage"

        GoodsGrid { Repeater { model: 6; GoodsTile { required property int index; product: 3000 + index } } }
    }
}
