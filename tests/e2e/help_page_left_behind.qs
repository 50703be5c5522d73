# exit: 2
# The journal's help page, left open when the user goes back to the menu, goes with the journal
# screen: it is not on the desktop while the user computes October's statements, so its back button
# cannot bring the journal screen back beside them. The script stops at that click (a user cannot
# reach the page), and the journal and its counter stay as they were.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command2
click form2.Command3
show forms
click form2.Command6
show forms
click Form13.Command3
click Form9.Command2
click Form5.Command10
click Form5.Command14
show forms
show Form12.Label14
click Form16.Command1
