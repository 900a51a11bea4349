"""What Chromium's and WebKitGTK's drivers share: Selenium, and WebDriver's own commands."""

from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common import service, utils
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By

from browser import Browser, Gone, KEY_CODES

# Selenium reaches its drivers at "localhost", which resolves to nothing where no /etc/hosts
# names it, as in a fresh minimal root; the drivers listen on 127.0.0.1 too.
service.Service.service_url = property(lambda self: f"http://127.0.0.1:{self.port}")
service.Service.is_connectable = lambda self: utils.is_connectable(self.port, "127.0.0.1")


class SeleniumBrowser(Browser):
    frame = None

    def call(self, command, *arguments):
        try:
            return command(*arguments)
        except WebDriverException as error:
            raise Gone(f"{self.engine} no longer answers: {error.msg}\n{self.said()}") from None

    def close(self):
        try:
            if hasattr(self, "driver"):
                self.driver.quit()
        except Exception:
            pass
        finally:
            super().close()

    def open(self, url):
        self.frame = None
        self.call(self.driver.switch_to.default_content)
        self.call(self.driver.get, url)

    def script(self, source, *arguments):
        return self.call(self.driver.execute_script, source, *arguments)

    def screenshot(self):
        return self.call(self.driver.get_screenshot_as_png)

    def keys(self, *steps):
        actions = ActionChains(self.driver)
        for kind, value in steps:
            if kind == "pause":
                actions.pause(value)
            elif kind == "down":
                actions.key_down(KEY_CODES[value])
            else:
                actions.key_up(KEY_CODES[value])
        self.call(actions.perform)

    def mouse(self, x, y, button=None):
        # Points are the top page's: the actions of a frame would take the frame's.
        self.call(self.driver.switch_to.default_content)
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(round(x), round(y))
        if button is not None:
            actions.pointer_action.pointer_down(button).pointer_up(button)
        self.call(actions.perform)
        if self.frame:
            self.enter_frame(self.frame)

    def release(self):
        self.call(ActionBuilder(self.driver).clear_actions)

    def enter_frame(self, selector):
        self.frame = selector
        self.call(self.driver.switch_to.default_content)
        element = self.call(self.driver.find_element, By.CSS_SELECTOR, selector)
        self.call(self.driver.switch_to.frame, element)

    def leave_frame(self):
        self.frame = None
        self.call(self.driver.switch_to.default_content)

    def hide_and_show(self):
        # What the page was told, so that a new tab that neither hid it nor took its focus
        # fails as the driver's, not as the page's.
        self.script("window.vorangoLeft = [];"
                    "document.addEventListener('visibilitychange', function() {"
                    "  if (document.hidden) vorangoLeft.push('hidden'); }, {once: true});"
                    "window.addEventListener('blur', function() { vorangoLeft.push('blur'); },"
                    "  {once: true});")
        self.call(self.driver.switch_to.new_window, "tab")
        self.call(self.driver.close)
        self.call(self.driver.switch_to.window, self.driver.window_handles[0])
        if self.frame:
            self.enter_frame(self.frame)
        if not self.script("return window.vorangoLeft.length"):
            raise Gone(f"the driver's new tab neither hid the page nor took its focus\n"
                       f"{self.said()}")
