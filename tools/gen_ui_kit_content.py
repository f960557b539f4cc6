#!/usr/bin/env python3
"""Writes the interface kit's templates beside the play scene's menus: the
figure gallery and its rows, the map navigation button, the confirm popups,
the picture guide, the tap-to-close level-complete panel, the 3D guide and
the holder of 3D models in the interface, the advert cover, battle track,
upgrade panel and high-score marker, the title banner, score and gift
widgets of the result screens, the three roulette and bonus result screens
and their needle, the ten in-play widgets, the collector, joystick and
move-shift tutorials, the
inventory selector and the tab control. Pooled popups carry their own overlay canvas, since their pool
may create them under objects outside the interface. Built from the widget
functions of tools/gen_ui_content.py; it rewrites the files it owns only:

    tools/gen_ui_kit_content.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_ui_content as ui  # noqa: E402
from gen_ui_content import BLUE, DARK, GOLD, GRAY, GREEN, WHITE, clickable, image, node, rect, ref, text  # noqa: E402

PREFABS = os.path.dirname(ui.ROOT)


def own_canvas(order=100):
    return [rect((0, 0), (0, 0), anchorMin=[0, 0], anchorMax=[1, 1]),
            {"type": "Canvas", "renderMode": 0, "sortingOrder": order},
            {"type": "CanvasScaler", "scaleMode": 1, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0}]


def fx_button(path, name, pos, size, title, color=GREEN):
    """A scale-effect wrapper around a simple button named Button under its pivot."""
    me = path + "/" + name
    inner = me + "/Pivot/Button"
    return node(name, [rect(pos, size), {"type": "QZUIFxButton", "_pivot": ref(me + "/Pivot"), "_button": ref(inner)},
                       ui.scale_fx()],
                [node("Pivot", [rect((0, 0), size)], [ui.simple_button(me + "/Pivot", "Button", (0, 0), size, title, color)])])


def inventory():
    r = "QZPfUIInventory"
    content = r + "/List/Viewport/Content"
    row = content + "/ItemPrefab1"
    item = node("ItemPrefab1", [
        rect((0, 0), (860, 200)), {"type": "Image", "color": DARK},
        {"type": "Button", "onClick": [{"target": ref(row), "method": "_OnButtonItemClicked"}]},
        {"type": "QZPfUIInventoryItem", "_imageMapType": ref(row + "/Icon"), "_textMapName": ref(row + "/Name"),
         "_imageIconLock": ref(row + "/Lock")}], [
        image("Icon", (-300, 0), (170, 170)),
        node("Name", [rect((40, 0), (440, 120)), {"type": "RichText", "text": "", "fontSize": 56, "alignment": 4,
                                                    "color": WHITE, "raycastTarget": False}]),
        image("Lock", (340, 0), (90, 90), GRAY)], active=False)
    return ui.menu_root(r, [{"type": "QZPfUIInventory", "_listViewInventory": ref(r + "/List")}], [
        text("Title", (0, 820), (800, 120), "COLLECTION", 72),
        node("List", [rect((0, -60), (900, 1500)), {"type": "Image", "color": DARK},
                      {"type": "ScrollView", "content": ref(content), "viewport": ref(r + "/List/Viewport"),
                       "horizontal": False, "vertical": True},
                      {"type": "RecyclingListView", "scrollView": ref(r + "/List"), "rowTemplates": [ref(row)],
                       "spacing": 20, "paddingStart": 20, "paddingEnd": 20}], [
            node("Viewport", [rect((0, 0), (0, 0), anchorMin=[0, 0], anchorMax=[1, 1]), {"type": "Mask"}], [
                node("Content", [rect((0, 0), (0, 0), anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1])], [item])])]),
        clickable("Exit", (440, 820), (120, 120), GRAY, r, "_OnButtonExit", [text("Label", (0, 0), (120, 120), "X", 64)]),
    ], backdrop=[0, 0, 0, 0.8])


def map_navigation_button():
    r = "QZPfUIMapNavigationButton"
    size = (360, 200)
    return node(r, [rect((0, 0), size),
                    {"type": "QZPfUIMapNavigationButton", "_pivot": ref(r + "/Pivot"),
                     "_btnPurchased": ref(r + "/Pivot/Purchased"), "_btnNotPurchased": ref(r + "/Pivot/NotPurchased"),
                     "_btnDisabled": ref(r + "/Pivot/Disabled"), "_textMainTitle": ref(r + "/Pivot/Title"),
                     "_textPrices": [ref(r + "/Pivot/NotPurchased/Price")]},
                    ui.scale_fx()],
                [node("Pivot", [rect((0, 0), size)], [
                    clickable("Purchased", (0, 0), size, GREEN, r, "_OnButtonClicked", active=False),
                    clickable("NotPurchased", (0, 0), size, BLUE, r, "_OnButtonClicked",
                              [text("Price", (0, -50), (340, 70), "0", 48)], active=False),
                    clickable("Disabled", (0, 0), size, GRAY, r, "_OnButtonClicked"),
                    node("Title", [rect((0, 40), (340, 80)), {"type": "RichText", "text": "", "fontSize": 48,
                                                               "alignment": 4, "color": WHITE, "raycastTarget": False}])])])


def confirm_minigame():
    r = "QZPfUIConfirmMinigame"
    p = r + "/Pivot"
    return node(r, own_canvas() + [{"type": "QZPfUIConfirmMinigame", "_pivot": ref(p), "_textMoney": ref(p + "/Money"),
                                     "_btnClaim": ref(p + "/Play"), "_btnExit": ref(p + "/Exit")}], [
        image("Backdrop", (0, 0), (1080, 1920), [0, 0, 0, 0.7], raycast=True),
        node("Pivot", [rect((0, 0), (900, 900))], [
            image("Back", (0, 0), (900, 900), DARK),
            text("Title", (0, 330), (800, 120), "PLAY A MINI GAME?", 64),
            image("Coin", (-200, 100), (140, 140), sprite="EffectCoin"),
            node("Money", [rect((80, 100), (400, 140)), {"type": "RichText", "text": "0", "fontSize": 80,
                                                          "alignment": 4, "color": GOLD, "raycastTarget": False}]),
            fx_button(p, "Play", (0, -150), (500, 150), "PLAY"),
            fx_button(p, "Exit", (0, -330), (400, 120), "NO, THANKS", GRAY)])])


def new_worker():
    r = "QZPfUINewWorker"
    p = r + "/Pivot"
    return node(r, own_canvas() + [{"type": "QZPfUINewWorker", "_pivot": ref(p), "_btnConfirm": ref(p + "/Confirm"),
                                     "_btnConfirmWithAD": ref(p + "/ConfirmWithAD")}], [
        node("Pivot", [rect((0, 0), (900, 1100))], [
            image("Back", (0, 0), (900, 1100), DARK),
            text("Title", (0, 440), (800, 120), "NEW WORKER!", 72),
            node("Preview", [rect((0, 80), (600, 600))]),
            fx_button(p, "Confirm", (0, -330), (500, 150), "OK"),
            fx_button(p, "ConfirmWithAD", (0, -480), (500, 120), "1 MORE", BLUE)])])


def image_guide():
    r = "QZPfUIImageGuide"
    p = r + "/Pivot"
    return node(r, own_canvas(150) + [{"type": "QZPfUIImageGuide", "_pivot": ref(p), "_imageGuide": ref(p + "/Image")}], [
        node("Pivot", [rect((0, 0), (1080, 1920))], [
            image("Backdrop", (0, 0), (1080, 1920), [0, 0, 0, 0.8], raycast=True),
            image("Frame", (0, 0), (860, 860), WHITE),
            image("Image", (0, 0), (800, 800)),
            text("Hint", (0, -560), (900, 100), "TAP TO CLOSE", 52)])])


def menu_level_complete():
    r = "QZPfUIMenuLevelComplete"
    return node(r, own_canvas(120) + [{"type": "QZPfUIMenuLevelComplete"}], [
        image("Backdrop", (0, 0), (1080, 1920), [0, 0, 0, 0.7], raycast=True),
        text("Title", (0, 200), (1000, 200), "LEVEL COMPLETE!", 96, GOLD),
        text("Hint", (0, -500), (900, 100), "TAP TO CONTINUE", 52)])


def score_result():
    r = "QZPfUIScoreResult"
    return node(r, [rect((0, 0), (800, 300)),
                    {"type": "QZPfUIScoreResult", "_textMoney": ref(r + "/Money"), "_textScore": ref(r + "/Score")}], [
        text("Score", (0, 80), (800, 120), "0", 80),
        image("Coin", (-220, -80), (110, 110), sprite="EffectCoin"),
        text("Money", (60, -80), (480, 120), "0", 80, GOLD)])


def collect_gift_result():
    r = "UICollectGiftResult"
    return ui.menu_root(r, [{"type": "UICollectGiftResult", "_imageGiftCoin": ref(r + "/Coin"),
                             "_textCoin": ref(r + "/Count"), "_textTitle": ref(r + "/Title")}], [
        text("Title", (0, 500), (900, 160), "GIFT!", 96, GOLD, active=False),
        image("Coin", (0, 150), (300, 300), sprite="EffectCoin"),
        text("Count", (0, -100), (800, 140), "0", 96),
        clickable("OK", (0, -500), (500, 150), GREEN, r, "_OnButtonOK", [text("Label", (0, 0), (500, 150), "OK", 64)]),
    ], backdrop=[0, 0, 0, 0.8])


def ad_load_checker():
    r = "QZPfUIADLoadChecker"
    return ui.menu_root(r, [{"type": "QZPfUIADLoadChecker", "_pivot": ref(r + "/Cover")}], [
        node("Cover", [rect((0, 0), (0, 0), anchorMin=[0, 0], anchorMax=[1, 1]),
                       {"type": "Image", "color": [0, 0, 0, 0.6]}],
             [text("Label", (0, 0), (900, 120), "LOADING VIDEO...", 56)])])


def battle_mode_progress():
    r = "QZPfUIBattleModeProgress"
    circles = [image("Circle%d" % i, (-330 + 220 * i, 0), (80, 80), GREEN) for i in range(4)]
    return node(r, [rect((0, 700), (800, 120)),
                    {"type": "QZPfUIBattleModeProgress", "_slider": ref(r + "/Slider"),
                     "_circleGreens": [ref(r + "/Circle%d" % i) for i in range(4)]}], [
        node("Slider", [rect((0, 0), (660, 24)), {"type": "Slider", "fillRect": ref(r + "/Slider/Fill")}],
             [image("Back", (0, 0), (660, 24), DARK),
              node("Fill", [rect((0, 0), (0, 0), anchorMin=[0, 0], anchorMax=[0, 1]),
                            {"type": "Image", "color": GREEN, "raycastTarget": False}])])] + circles)


def eating_hero_upgrade():
    r = "QZPfUIEatingHeroUpgrade"
    p = r + "/Pivot"
    rows = []
    for i, (key, title) in enumerate((("EatingSpeed", "SPEED"), ("EarningMoney", "INCOME"))):
        y = 200 - 300 * i
        rows += [text("TextNext" + key, (-250, y), (300, 100), title, 52),
                 text("TextPriceNext" + key, (-250, y - 80), (300, 80), "0", 44, GOLD),
                 fx_button(p, "Purchase" + key, (100, y), (260, 130), "BUY"),
                 fx_button(p, "Purchase" + key + "AD", (360, y), (200, 130), "AD", BLUE)]
    return ui.menu_root(r, [{"type": "QZPfUIEatingHeroUpgrade", "_pivot": ref(p),
                             "_textPriceNextEatingSpeed": ref(p + "/TextPriceNextEatingSpeed"),
                             "_textPriceNextEarningMoney": ref(p + "/TextPriceNextEarningMoney"),
                             "_textNextEatingSpeed": ref(p + "/TextNextEatingSpeed"),
                             "_textNextEarningMoney": ref(p + "/TextNextEarningMoney"),
                             "_fxbtnPurchaseEatingSpeed": ref(p + "/PurchaseEatingSpeed"),
                             "_fxbtnPurchaseEatingSpeedAD": ref(p + "/PurchaseEatingSpeedAD"),
                             "_fxbtnPurchaseEarningMoney": ref(p + "/PurchaseEarningMoney"),
                             "_fxbtnPurchaseEarningMoneyAD": ref(p + "/PurchaseEarningMoneyAD")}], [
        node("Pivot", [rect((0, 0), (1000, 900))], [image("Back", (0, 0), (1000, 900), DARK)] + rows + [
            clickable("Exit", (420, 380), (110, 110), GRAY, r, "_OnButtonExit", [text("Label", (0, 0), (110, 110), "X", 56)])])])


def high_score():
    r = "QZPfUIHighScore"
    m = r + "/Marker"
    line = lambda name, y, caption: node(name, [rect((0, y), (600, 80))], [
        text("Caption", (-180, 0), (240, 80), caption, 40),
        node("Text", [rect((120, 0), (340, 80)), {"type": "RichText", "text": "0", "fontSize": 48, "alignment": 4,
                                                  "color": WHITE, "raycastTarget": False}])])
    return ui.menu_root(r, [{"type": "QZPfUIHighScore", "_rootMove": ref(m), "_textHighScore": ref(m + "/High/Text"),
                             "_textCurrentScore": ref(m + "/Current/Text"), "_rootHighScore": ref(m + "/High"),
                             "_rootCurrentScore": ref(m + "/Current"), "_imageLine": ref(m + "/Line"),
                             "_dampenFactorPos": 8, "_dampenFactorScore": 20}], [
        node("Marker", [rect((540, 960), (1080, 200), anchorMin=[0, 0], anchorMax=[0, 0])], [
            image("Line", (0, 0), (1000, 8), WHITE),
            line("High", 60, "BEST"),
            line("Current", -60, "NOW")])])


def image_button(path, name, pos, size, caption, color=GREEN, icon=None):
    """An image button: its own face takes the pointer and calls it."""
    me = path + "/" + name
    comp = {"type": "QZPfUIImageButton", "_button": ref(me), "_imgInside": ref(me + "/Inside"),
            "_textButtonText": ref(me + "/Text")}
    kids = [image("Inside", (0, 0), (size[0] - 16, size[1] - 16), color)]
    if icon:
        comp["_imgIcon"] = ref(me + "/Icon")
        kids.append(image("Icon", (-size[0] / 2 + 60, 0), (80, 80), sprite=icon))
    kids.append(node("Text", [rect((30 if icon else 0, 0), (size[0] - 80, size[1])),
                              {"type": "RichText", "text": caption, "fontSize": 56, "alignment": 4, "color": WHITE,
                               "raycastTarget": False}]))
    return node(name, [rect(pos, size), {"type": "Image", "color": DARK},
                       {"type": "Button", "onClick": [{"target": ref(me), "method": "_OnButtonClicked"}]}, comp], kids)


def result_no_roulette():
    r = "QZPfUIMenuPlayResultSuccessNoRoulette"
    return ui.menu_root(r, [{"type": r, "_money": ref(r + "/Money"), "_textCollectedMoney": ref(r + "/Collected")}], [
        ui.counter(r, "Money", (-350, 870), "EffectCoin", with_add=False),
        text("Title", (0, 500), (1000, 160), "LEVEL CLEAR!", 96, GOLD),
        image("Coin", (-220, 100), (160, 160), sprite="EffectCoin"),
        text("Collected", (80, 100), (500, 160), "0", 96),
        clickable("Claim", (0, -400), (560, 160), GREEN, r, "_OnButtonClaim", [text("Label", (0, 0), (560, 160), "CLAIM", 64)]),
        clickable("Next", (0, -600), (400, 120), GRAY, r, "_OnButtonNext", [text("Label", (0, 0), (400, 120), "NEXT", 52)]),
    ], backdrop=[0, 0, 0, 0.8])


def result_win_roulette():
    r = "QZPfUIMenuPlayResultSuccessWinRoulette"
    wheel = choose_multiplier()
    wheel["name"] = "Wheel"
    wheel["components"][0]["position"] = [0, 150, 0]
    wheel["components"][1]["_indicatorRotator"] = ref(r + "/Wheel/Needle")
    score = score_result()
    score["name"] = "Score"
    score["components"][0]["position"] = [0, 550, 0]
    score["components"][1].update({"_textMoney": ref(r + "/Score/Money"), "_textScore": ref(r + "/Score/Score")})
    spin = image_button(r, "Spin", (0, -250), (600, 170), "0", BLUE, icon="IconAD")
    spin["components"].append({"type": "ObstacleScaleByOffset"})
    return ui.menu_root(r, [{"type": r, "_money": ref(r + "/Money"), "_spinBonusWheel": ref(r + "/Wheel"),
                             "_btnSpinBonusButton": ref(r + "/Spin"), "_btnNext": ref(r + "/Next"),
                             "_scoreResult": ref(r + "/Score"), "_textPerfect": ref(r + "/Perfect"),
                             "_iconVideo": ref(r + "/Spin/Icon")}], [
        ui.counter(r, "Money", (-350, 870), "EffectCoin", with_add=False),
        text("Perfect", (0, 750), (800, 120), "PERFECT!", 80, GOLD, active=False),
        score, wheel, spin,
        image_button(r, "Next", (0, -500), (400, 120), "0", GRAY),
    ], backdrop=[0, 0, 0, 0.8])


def result_bonus():
    r = "UIPlayResultBonus"
    return ui.menu_root(r, [{"type": r, "_textCollectedCoin": ref(r + "/Count")}], [
        text("Title", (0, 500), (1000, 160), "BONUS LEVEL", 96, GOLD),
        image("Coin", (-200, 100), (160, 160), sprite="EffectCoin"),
        text("Count", (80, 100), (500, 160), "0", 96),
        clickable("NextLevel", (0, -400), (560, 160), GREEN, r, "_OnButtonNextLevel",
                  [text("Label", (0, 0), (560, 160), "NEXT LEVEL", 60)]),
        clickable("MainMenu", (0, -600), (400, 120), GRAY, r, "_OnButtonGotoMainMenu",
                  [text("Label", (0, 0), (400, 120), "MENU", 52)]),
    ], backdrop=[0, 0, 0, 0.8])


def progress_bar(path, name, pos, size=(300, 40)):
    """A gauge bar: outline, a gradient-backed inside and the gauge that grows with the value."""
    me = path + "/" + name
    return node(name, [rect(pos, size), {"type": "QZPfUIProgressBar", "_imgBackgroundOutline": ref(me + "/Outline"),
                                         "_imgBackgroundInside": ref(me + "/Inside"), "_imgGuage": ref(me + "/Gauge"),
                                         "_textCustom": ref(me + "/Text"), "_gradientMaker": ref(me + "/Inside"),
                                         "_value": 1}], [
        image("Outline", (0, 0), size, DARK),
        node("Inside", [rect((0, 0), (size[0] - 8, size[1] - 8)), {"type": "Image", "color": WHITE, "raycastTarget": False},
                        {"type": "QZTextureGradientMakerUIImage"}]),
        image("Gauge", (0, 0), (size[0] - 8, size[1] - 8), GREEN),
        node("Text", [rect((0, 0), size), {"type": "RichText", "text": "", "fontSize": 30, "alignment": 4,
                                           "color": WHITE, "raycastTarget": False}])])


def play_widgets():
    """The in-play widgets, one template each: (name, tree)."""
    out = []
    r = "QZPfUIAimTarget"
    out.append((r, node(r, [rect((0, 0), (0, 0), anchorMin=[0, 0], anchorMax=[1, 1]),
                            {"type": r, "_rootImage": ref(r + "/Aim")}],
                        [image("Aim", (0, 0), (120, 120), [1, 0.2, 0.2, 0.9], active=False)])))
    r = "QZPfUICounter"
    out.append((r, node(r, [rect((0, 0), (0, 0), anchorMin=[0, 0], anchorMax=[1, 1]),
                            {"type": r, "_rootImage": ref(r + "/Root"), "_textCount": ref(r + "/Root/Count")}],
                        [image("Root", (0, 0), (140, 90), DARK, children=[text("Count", (0, 0), (140, 90), "0", 56)])])))
    r = "QZPfUIAnswer"
    out.append((r, node(r, [rect((0, 0), (1080, 1920)),
                            {"type": r, "_rootAnswer": ref(r + "/Root"), "_imageAnswer": ref(r + "/Root/Image"),
                             "_answerTemp": ref(r + "/Temp"), "_answerSprite": {"asset": "Sprites/IconBlockBear"}}], [
        node("Root", [rect((0, 700), (300, 300))], [image("Image", (0, 0), (300, 300))]),
        image("Temp", (0, 0), (700, 700))])))
    r = "QZPfUIChooseItemInput"
    out.append((r, node(r, [rect((0, -700), (1000, 200)),
                            {"type": r, "_btnItems": [ref(r + "/Item%d" % i) for i in range(3)]}],
                        [image_button(r, "Item%d" % i, (-320 + 320 * i, 0), (280, 180), "%d" % (i + 1), BLUE)
                         for i in range(3)])))
    r = "QZPfUIGuageForAttack"
    out.append((r, node(r, [rect((0, -500), (400, 60)), {"type": r, "_guage": ref(r + "/Gauge")}],
                        [progress_bar(r, "Gauge", (0, 0), (400, 50))])))
    r = "QZPfUIGuideTapFast"
    out.append((r, node(r, [rect((0, -300), (200, 200)),
                            {"type": r, "_imgHand": ref(r + "/Hand"),
                             "_spriteHandTouchOff": {"asset": "Sprites/EffectHandUp"},
                             "_spriteHandTouchOn": {"asset": "Sprites/EffectHandDown"}, "_enabled": True}],
                        [image("Hand", (0, 0), (200, 200), sprite="EffectHandUp")])))
    r = "QZPfUIItemUnlocking"
    out.append((r, node(r, [rect((0, 0), (600, 700)),
                            {"type": r, "_imgForeground": ref(r + "/Foreground"), "_imgBackground": ref(r + "/Background"),
                             "_textTitle": ref(r + "/Title"), "_textPercentage": ref(r + "/Percentage"), "_duration": 1}], [
        text("Title", (0, 300), (600, 100), "", 56),
        image("Background", (0, 0), (500, 500), [1, 1, 1, 0.3], sprite="IconComingSoon"),
        node("Foreground", [rect((0, 0), (500, 500)), {"type": "Image", "color": [0, 0, 0, 0.85], "raycastTarget": False,
                                                       "imageType": 3, "fillMethod": 1, "fillAmount": 1,
                                                       "sprite": {"asset": "Sprites/IconComingSoon"}}]),
        text("Percentage", (0, -300), (600, 100), "0.0 %", 56)])))
    r = "QZPfUILife"
    out.append((r, node(r, [rect((0, 0), (300, 40)), {"type": r, "_progressBar": ref(r + "/Bar")}],
                        [progress_bar(r, "Bar", (0, 0))])))
    r = "QZPfUIMakeComplete"
    out.append((r, node(r, [rect((0, -800), (500, 150)), {"type": r, "_button": ref(r + "/Button")}],
                        [image_button(r, "Button", (0, 0), (500, 150), "COMPLETE", GREEN)])))
    r = "QZPfUIPendingCircle"
    out.append((r, node(r, [rect((0, 0), (0, 0), anchorMin=[0, 0], anchorMax=[1, 1]),
                            {"type": r, "_pivot": ref(r + "/Pivot"), "_imagePending": ref(r + "/Pivot/Image")}],
                        [node("Pivot", [rect((0, 0), (160, 160))], [image("Image", (0, 0), (160, 160), sprite="EffectDial")])])))
    return out


def tutorial_move_joystick():
    r = "PfUITutorialMoveJoystick"
    nodes = [node("Node%d" % i, [rect(p, (10, 10))]) for i, p in enumerate(((-300, -600), (300, -600), (300, -200)))]
    return node(r, own_canvas(160) + [{"type": r, "_handRoot": ref(r + "/Hand"), "_pathRoot": ref(r + "/Path"),
                                        "_durationOneway": 2, "_totalDuration": 6, "_destroyOnMouseTouch": True,
                                        "_autoStartTutorial": True}], [
        node("Path", [rect((0, 0), (0, 0), anchorMin=[0, 0], anchorMax=[1, 1])], nodes),
        image("Hand", (0, 0), (180, 180), sprite="EffectHandDown")])


def tutorial_move_shift():
    r = "TutorialMoveShift"
    pulse = {"keys": [[0, 0], [0.5, 1], [1, 0.6]]}
    return node(r, own_canvas(160) + [{"type": r, "_leftCircle": ref(r + "/Left"), "_rightCircle": ref(r + "/Right"),
                                        "_leftGlowing": ref(r + "/Left/Glow"), "_rightGlowing": ref(r + "/Right/Glow"),
                                        "_animCurve": pulse, "_effectDuration": 1, "_destroyOnMouseTouch": True,
                                        "_autoStartTutorial": True}], [
        image("Left", (-300, -600), (220, 220), [1, 1, 1, 0.6], children=[image("Glow", (0, 0), (260, 260), [1, 1, 1, 0])]),
        image("Right", (300, -600), (220, 220), [1, 1, 1, 0.6], children=[image("Glow", (0, 0), (260, 260), [1, 1, 1, 0])])])


def tutorial_minigame_collector():
    r = "QZPfUITutorialMinigameCollector"
    return node(r, own_canvas(160) + [{"type": r, "_trail": ref(r + "/Trail"), "_hand": ref(r + "/Hand"),
                                        "_path": ref(r + "/Path"), "_totalDuration": 3,
                                        "_destroyOnMouseTouch": False, "_autoStartTutorial": True}], [
        node("Path", [{"type": "Transform"}, {"type": "PathCreator",
                                               "anchors": [[-2, 0, 0], [0, 0, 4], [2, 0, 0], [0, 0, -4]], "closed": True}]),
        node("Trail", [{"type": "Transform", "position": [0, 0.5, 0]}, {"type": "TrailRenderer", "time": 0.5},
                       {"type": "QZPfTrail", "_trailRenderer": ref(r + "/Trail")}]),
        image("Hand", (0, 0), (180, 180), sprite="EffectHandDown")])


def holder_3d_in_2d():
    r = "QZPf3DIn2D"
    return node(r, [{"type": "Transform"}, {"type": "QZPf3DIn2D", "_pos3DObject": ref(r + "/Anchor")}],
                [node("Anchor", [{"type": "Transform"}])])


def guide_3d():
    r = "QZPfUI3DGuide"
    stage = r + "/Stage"
    return node(r, [rect((0, 0), (0, 0), anchorMin=[0, 0], anchorMax=[1, 1]),
                    {"type": "QZPfUI3DGuide", "_pos3DObject": ref(stage + "/Anchor"), "_camera": ref(stage + "/Camera"),
                     "_imageGuide": ref(r + "/View"), "_imageBackgroundFrame": ref(r + "/Frame"),
                     "_guidePosSmall": ref(r + "/PosSmall"), "_guidePosBig": ref(r + "/PosBig"),
                     "_btnShowHintSmall": ref(r + "/HintSmall"), "_btnShowHintBig": ref(r + "/HintBig"),
                     "_btnGuide": ref(r + "/Guide"), "_btnExit": ref(r + "/Exit"), "_defaultScaleValue": 2}], [
        # The figure stands far below the play field, filmed by the guide's own camera.
        node("Stage", [{"type": "Transform", "position": [0, -1000, 0]}], [
            node("Anchor", [{"type": "Transform"}]),
            node("Camera", [{"type": "Transform", "position": [0, 3, -12]},
                            {"type": "Camera", "fieldOfView": 30, "depth": 1}])]),
        image("Frame", (0, 0), (960, 960), DARK, active=False),
        node("PosSmall", [rect((380, 600), (260, 260))]),
        node("PosBig", [rect((0, 0), (900, 900))]),
        image("View", (380, 600), (260, 260), WHITE),
        ui.simple_button(r, "Guide", (380, 600), (260, 260), "", [1, 1, 1, 0.01]),
        ui.simple_button(r, "Exit", (420, 420), (110, 110), "X", GRAY),
        ui.upgrade_button(r, "HintSmall", (380, 380), "HINT"),
        ui.upgrade_button(r, "HintBig", (0, -600), "HINT")])


def choose_multiplier():
    r = "PfUIChooseMultiplier"
    zones = [text("X%d" % m, (x, 140), (120, 80), "x%d" % m, 56, GOLD) for m, x in ((2, -260), (3, -90), (4, 90), (5, 260))]
    return node(r, [rect((0, 0), (700, 400)),
                    {"type": "PfUIChooseMultiplier", "_indicatorRotator": ref(r + "/Needle"), "_durationForOneSpin": 1,
                     "_angleTotalRange": [80, -80], "_angleRangeX2": 26, "_angleRangeX3": -24, "_angleRangeX4": -63}],
                [image("Dial", (0, 0), (700, 400), sprite="EffectDial")] + zones +
                [node("Needle", [rect((0, -180), (40, 320), pivot=[0.5, 0]),
                                 {"type": "Image", "color": WHITE, "raycastTarget": False,
                                  "sprite": {"asset": "Sprites/EffectNeedle"}}])])


def inventory_selector():
    r = "QZPfUIInventorySelector"
    content = r + "/List/Viewport/Content"
    row = content + "/ItemPrefab1[NameFixed]"
    item = node("ItemPrefab1[NameFixed]", [
        rect((0, 0), (180, 180)), {"type": "Image", "color": DARK},
        {"type": "Button", "onClick": [{"target": ref(row), "method": "_OnButtonClicked"}]},
        {"type": "QZPfUIInventorySelectorCustomItem", "_imageIcon": ref(row + "/Icon"),
         "_imageSelection": ref(row + "/Selection")}], [
        image("Selection", (0, 0), (190, 190), GOLD, active=False),
        image("Icon", (0, 0), (150, 150))], active=False)
    return node(r, [rect((0, -700), (1000, 220)),
                    {"type": "QZPfUIInventorySelector", "_loopListView": ref(r + "/List"), "_isItemSelectable": True,
                     "_selectFirstAsDefault": True, "_alphaWhenColor": 1}], [
        node("List", [rect((0, 0), (1000, 220)), {"type": "Image", "color": DARK},
                      {"type": "ScrollView", "content": ref(content), "viewport": ref(r + "/List/Viewport"),
                       "horizontal": True, "vertical": False},
                      {"type": "RecyclingListView", "scrollView": ref(r + "/List"), "rowTemplates": [ref(row)],
                       "arrangement": 1, "spacing": 20, "paddingStart": 20, "paddingEnd": 20}], [
            node("Viewport", [rect((0, 0), (0, 0), anchorMin=[0, 0], anchorMax=[1, 1]), {"type": "Mask"}], [
                node("Content", [rect((0, 0), (0, 0), anchorMin=[0, 0], anchorMax=[0, 1], pivot=[0, 0.5])], [item])])])])


def tab_control():
    r = "QZPfUITabControl"
    tab = r + "/Pivot/Tab"
    # Titles and the bar hang from the pivot's top-left corner, growing right and down.
    corner = dict(anchorMin=[0, 1], anchorMax=[0, 1])
    tab_item = node("Tab", [rect((0, 0), (0, 0), **corner),
                            {"type": "QZPfUITabItem", "_imageTabTitleBorder": ref(tab + "/Border"),
                             "_imageTabTitle": ref(tab + "/Border/Title"), "_textTitle": ref(tab + "/Border/Title/Text")}], [
        node("Border", [rect((0, 0), (240, 90), **corner), {"type": "Image", "color": DARK},
                        {"type": "Button", "onClick": [{"target": ref(tab), "method": "_OnTitleButtonClicked"}]}], [
            image("Title", (0, 0), (230, 80), WHITE, children=[text("Text", (0, 0), (230, 80), "TAB", 44)])])],
        active=False)
    return node(r, [rect((0, 800), (1000, 200)),
                    {"type": "QZPfUITabControl", "_pivot": ref(r + "/Pivot"), "_imageTabBackground": ref(r + "/Pivot/Bar"),
                     "_prefabTab": ref(tab), "_colorActiveTab": [1, 1, 1, 1], "_colorInactiveTab": [0.5, 0.5, 0.5, 1],
                     "_colorActiveText": [1, 0, 0, 1], "_colorInActiveText": [1, 1, 1, 1], "_gapTab": 10}], [
        node("Pivot", [rect((0, 0), (1000, 200))], [
            node("Bar", [rect((0, 0), (0, 12), **corner), {"type": "Image", "color": WHITE, "raycastTarget": False}]),
            tab_item])])


def write(folder, name, tree):
    path = os.path.join(PREFABS, folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name + ".json"), "w") as f:
        ui.json.dump({"generated_by": "tools/gen_ui_kit_content.py", **tree}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("UI", "QZPfUIInventory", inventory())
    write("UI", "QZPfUIMapNavigationButton", map_navigation_button())
    write("UI", "QZPfUIConfirmMinigame", confirm_minigame())
    write("UI", "QZPfUINewWorker", new_worker())
    write("UI", "QZPfUIImageGuide", image_guide())
    write("UI", "QZPfUIMenuLevelComplete", menu_level_complete())
    write("UI", "QZPfUIActionTextTitle", ui.action_text_title("", "QZPfUIActionTextTitle", (0, 500), (1000, 220),
                                                           "LEVEL CLEAR", own_canvas(130)))
    write("UI", "QZPfUIScoreResult", score_result())
    write("UI", "UICollectGiftResult", collect_gift_result())
    write("UI", "QZPfUI3DGuide", guide_3d())
    write("Element", "QZPf3DIn2D", holder_3d_in_2d())
    write("UI", "PfUIChooseMultiplier", choose_multiplier())
    write("UI", "QZPfUIInventorySelector", inventory_selector())
    write("UI", "QZPfUITabControl", tab_control())
    write("UI", "QZPfUIADLoadChecker", ad_load_checker())
    write("UI", "QZPfUIBattleModeProgress", battle_mode_progress())
    write("UI", "QZPfUIEatingHeroUpgrade", eating_hero_upgrade())
    write("UI", "QZPfUIHighScore", high_score())
    write("UI", "QZPfUIMenuPlayResultSuccessNoRoulette", result_no_roulette())
    write("UI", "QZPfUIMenuPlayResultSuccessWinRoulette", result_win_roulette())
    write("UI", "UIPlayResultBonus", result_bonus())
    write("Tutorial", "PfUITutorialMoveJoystick", tutorial_move_joystick())
    write("Tutorial", "TutorialMoveShift", tutorial_move_shift())
    write("Tutorial", "QZPfUITutorialMinigameCollector", tutorial_minigame_collector())
    for name, tree in play_widgets():
        write("UI", name, tree)
