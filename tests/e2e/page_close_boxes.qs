# A page that only informs is left by its close box as by its own button, and the program goes on:
# the filing-support page goes back to the edition choice (もどる), the first explanation page on to
# the second (次頁), the second back to the menu (メニュー), a paid-support page back to the support
# menu (戻る), the journal's help page back to the journal screen under it. A menu's close box ends
# the program. The journal file is there, empty.
click Form1.Option2
click Form1.Command1
click Form18.Command6
show forms
close Form37
show forms
click Form18.Command1
echo -- the explanation pages of the no-tax menu
click Form13.Command4
show forms
close Form14
show forms
close Form15
show forms
echo -- a paid-support page
click Form13.Command5
click Form39.Command2
show forms
close Form41
show forms
echo -- the journal's help page, closed over the journal screen
click Form39.Command5
show messages
click form2.Command3
show forms
close Form16
show forms
show focus
echo -- the program goes on: the date typed and the menu reached
type form2.Text1 110
expect form2.Text1 110
click form2.Command6
show forms
close Form13
echo -- not reached: the menu's close box ended the program
