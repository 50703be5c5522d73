# The tax edition's month-by-month screens as a user meets them: Form34 from the statements menu with
# its buttons, notices and the layout, its printout before any computation (a cancelled dialog prints
# nothing), the next page to Form35, its printout and the menu button that empties both grids.
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command6
click Form29.Command3
show forms
show messages
show Form34.Label1
show Form34.Label2
show Form34.Label3
show Form34.Text1
show Form34.Command1
show Form34.Command2
show Form34.Command3
show Form34.Command4
show Form34.Command5
show Form34.Command6
show Form34.MSFlexGrid1(0)
show Form34.MSFlexGrid1(45)
echo -- cancelled print
answer printer cancel
click Form34.Command6
show printout
echo -- print of the layout
answer printer ok
click Form34.Command6
show messages
show printout
echo -- next page
click Form34.Command5
show forms
show messages
show Form35.Label1
show Form35.Label2
show Form35.Label3
show Form35.Text1
show Form35.Command1
show Form35.Command2
show Form35.Command3
show Form35.Command4
show Form35.Command7
show Form35.Command5
show Form35.Command6
show Form35.MSFlexGrid1(0)
answer printer ok
click Form35.Command6
show messages
show printout
echo -- menu
click Form35.Command5
show forms
show messages
show Form34.MSFlexGrid1(1)
show Form35.MSFlexGrid1(0)
