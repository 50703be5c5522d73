# The two monthly screens of the tax edition on a four-entry journal (sales in January and April,
# 150,000,000 of wages in March, supplies in May), at 10 and 8 percent:
# - month m of the income statement names the month on both screens and hands its line 43, as text,
#   to the month's carrier (May's is the label array element Label6(0)); lines 44 and 45 keep the
#   layout's text; the carriers of different months stay apart;
# - a balance sheet pressed before its month's income statement is refused with a message that names
#   the button to press, and nothing on the sheet changes;
# - the back button reloads both layouts and keeps the carriers and the prompt, so the sheet can be
#   pressed again; the statements menu's monthly button sets every carrier to not computed and empties
#   the prompt;
# - both printouts: titles, every row, an amount of 12 characters printed whole with its sign.
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command6
click Form29.Command2
show forms
echo -- March
click Form32.Command3
show Form32.Label3
show Form32.MSFlexGrid1(43,3)
show Form32.MSFlexGrid1(44)
show Form32.MSFlexGrid1(45)
show Form33.Label4
show Form33.Label14
click Form32.Command13
show forms
click Form33.Command4
show Form33.MSFlexGrid1(1,3)
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
echo -- April's balance sheet before April's income statement
click Form33.Command5
show messages
show Form33.MSFlexGrid1(1,3)
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(25,7)
echo -- April, then May on the income statement; April's sheet takes April's income, May's May's
click Form33.Command15
click Form32.Command4
click Form32.Command5
show Form32.Label3
show Form33.Label5
show Form33.Label6(0)
show Form33.Label14
click Form32.Command13
click Form33.Command5
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command6
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
echo -- the printouts
answer printer ok
click Form33.Command14
show printout
click Form33.Command15
click Form32.Command3
answer printer ok
click Form32.Command14
show printout
echo -- a cancelled printer dialog prints nothing
answer printer cancel
click Form32.Command14
show printout
echo -- the back button keeps the carriers and the prompt: April's sheet again, unchanged
click Form32.Command13
click Form33.Command15
show Form32.Label3
show Form32.MSFlexGrid1(1,3)
show Form33.Label5
show Form33.Label14
click Form32.Command13
show Form33.MSFlexGrid1(1,3)
click Form33.Command5
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(25,7)
echo -- the statements menu's monthly button: every carrier not computed, the prompt empty
click Form33.Command1
click Form19.Command6
click Form29.Command2
show Form33.Label5
show Form33.Label6(0)
show Form33.Label14
click Form32.Command13
click Form33.Command6
show messages
show Form33.MSFlexGrid1(1,3)
