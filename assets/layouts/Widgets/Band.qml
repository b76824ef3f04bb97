import QtQuick
import Engine

// A dark strip between two gold rules that fades out at the sides: the ground of banners.
Image {
    id: band

    width: Theme.screenWidth
    height: 250
    picture: "widgets/band"
    stretch: true

    Repeater {
        model: 2

        Image { y: index * band.height - height / 2; width: band.width; height: 28; picture: "widgets/rule"; stretch: true }
    }
}
